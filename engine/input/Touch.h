#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchPoint {
    int id = 0;
    Vec2 location;
};

/// One finger, as a listener sees it. Points are design units in world space.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
    bool stopped = false;

    Vec2 getDelta() const { return location - previousLocation; }
    /// Keeps this event from all later listeners, whether or not this one claims the touch.
    void stopPropagation() { stopped = true; }
};

} // namespace engine
