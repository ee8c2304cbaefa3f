#pragma once

#include "vornCore/component/editorData/AnimationData.h"

namespace cc {

/// How a sprite anchored at its centre shows one module of a frame.
struct ModulePose {
    static ModulePose of(const AnimationData& data, const AnimationData::FrameModule& placed, bool mirrored);

    engine::Vec2 centre;
    engine::Vec2 scale{1, 1};
    float rotation = 0; ///< Degrees, clockwise.
    bool flippedX = false;
    engine::Color4B color;
};

} // namespace cc
