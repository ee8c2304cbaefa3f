/*
 * Rectangle tests and combinations, computed on the lowest and highest corners. Results are built
 * by between(), which keeps sizes from going negative.
 */
#include "engine/core/Geometry.h"

#include <initializer_list>

#include <glm/common.hpp>

#include <initializer_list>

namespace engine {
namespace {

Vec2 farCorner(const Rect& rect)
{
    return rect.origin + rect.size.toVec2();
}

Rect between(Vec2 low, Vec2 high)
{
    return {low, Size(glm::max(high - low, Vec2()))};
}

} // namespace

bool Rect::containsPoint(Vec2 point) const
{
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& other) const
{
    // Rectangles that merely touch pass this test, though intersectedWith() gives them an empty
    // common part.
    return getMinX() <= other.getMaxX() && other.getMinX() <= getMaxX() && getMinY() <= other.getMaxY() &&
           other.getMinY() <= getMaxY();
}

Rect Rect::unitedWith(const Rect& other) const
{
    return between(glm::min(origin, other.origin), glm::max(farCorner(*this), farCorner(other)));
}

Rect Rect::intersectedWith(const Rect& other) const
{
    // With x ranges 0 to 2 and 5 to 6, low is 5 and high is 2, so the width becomes 0.
    return between(glm::max(origin, other.origin), glm::min(farCorner(*this), farCorner(other)));
}

Rect transformRect(const Mat4& transform, const Rect& rect)
{
    Vec2 low = transformPoint(transform, rect.origin);
    Vec2 high = low;
    // A rotation or flip can make any corner the extreme one, so all four are transformed.
    for (Vec2 corner : {Vec2(rect.getMaxX(), rect.getMinY()), Vec2(rect.getMinX(), rect.getMaxY()), farCorner(rect)}) {
        corner = transformPoint(transform, corner);
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return between(low, high);
}

} // namespace engine
