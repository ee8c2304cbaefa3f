#pragma once

#include "engine/scene/Node.h"

/// Venom. It is empty until playNormalAnimation.
class TileVenom : public engine::Node {
public:
    static TileVenom* create();

    void playNormalAnimation();
};
