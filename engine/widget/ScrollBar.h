#pragma once

#include "engine/scene/drawn/ColorLayer.h"

namespace engine {

/// The thumb along one edge of a scroll view. It shows while the content moves, and then fades.
class ScrollBar : public ColorLayer {
public:
    /// `axis` is 0 for x and 1 for y.
    explicit ScrollBar(int axis);

    /// `margin` is the track's distance from the view's edge (x) and from its two ends (y).
    void follow(Size view, Size content, Vec2 contentPosition, Vec2 margin);

private:
    int _axis;
};

} // namespace engine
