#pragma once

#include <cmath>

namespace cc {

/// Cut towards zero and held within the bounds, which makes it safe for any float. What is no number gives `least`.
inline int clampedInt(float value, int least, int most)
{
    return int(std::fmin(std::fmax(value, float(least)), float(most)));
}

} // namespace cc
