#pragma once

#include "engine/core/Geometry.h"

namespace cc {

/// A camera's random jitter and its decaying swing, counted in updates.
class CameraShake {
public:
    /// Offsets of up to `amplitude` on each axis.
    void startJitter(int amplitude, int frames);
    /// Swings back and forth from `offset`, one unit less every `period` updates.
    void startSwing(glm::ivec2 offset, int period);
    void stop();

    void step();
    engine::Vec2 getOffset() const { return _jitter + _swing; }

private:
    void stepJitter();
    void stepSwing();

    unsigned _frame = 0;
    glm::ivec2 _swing{0, 0};
    int _swingPeriod = 1;
    glm::ivec2 _jitter{0, 0};
    int _jitterAmplitude = 0;
    int _jitterFramesLeft = -1;
};

} // namespace cc
