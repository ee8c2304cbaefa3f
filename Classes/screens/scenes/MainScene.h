#pragma once

#include "screens/scenes/FormScene.h"

namespace vorn {

/// The world map.
class MainScene : public cc::CreateT<MainScene, FormScene> {
public:
    bool init() override;
};

} // namespace vorn
