/*
 * Converts a placement into the affine map that carries points into the parent's space.
 */
#include "engine/rig/data/Placement.h"

#include <cmath>

namespace engine::rig {

Affine Affine::from(const Placement& placement)
{
    const auto [x, y, rotation, scaleX, scaleY] = placement;
    if (rotation == 0)
        return {scaleX, 0, 0, scaleY, x, y};

    const float sine = std::sin(toRadians(rotation));
    const float cosine = std::cos(toRadians(rotation));
    // With rotation 90 and scaleX 2, the x axis lands on (0, 2).
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
}

} // namespace engine::rig
