#pragma once

#include "engine/core/Geometry.h"

namespace engine::rig {

/// Where something sits in its parent's space: scaled, then rotated, then moved.
struct Placement {
    float x = 0;
    float y = 0;
    float rotation = 0; ///< Degrees, counter-clockwise.
    float scaleX = 1;
    float scaleY = 1;
};

/// A 2D affine map. Bones need no more, and composing two costs a fifth of what full matrices would.
struct Affine {
    float a = 1, b = 0; ///< The image of the x axis.
    float c = 0, d = 1; ///< The image of the y axis.
    float x = 0, y = 0; ///< The image of the origin.

    static Affine from(const Placement& placement);

    Vec2 operator*(Vec2 point) const { return {a * point.x + c * point.y + x, b * point.x + d * point.y + y}; }

    Affine operator*(const Affine& inner) const
    {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.x + c * inner.y + x, b * inner.x + d * inner.y + y};
    }
};

} // namespace engine::rig
