#pragma once

#include "vornCore/component/scene/BaseScene.h"

namespace vorn {

/// The first scene. It loads the game's data, a stage a frame, and then hands over to the cover.
class PreloadScene : public cc::CreateT<PreloadScene, cc::BaseScene> {
public:
    bool init() override;
    void update(float seconds) override;

private:
    int _stage = 0;
};

} // namespace vorn
