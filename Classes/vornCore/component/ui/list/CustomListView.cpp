/*
 * A list whose snapping measures the distance to every item itself, unless the engine's choice is
 * switched on.
 */
#include "vornCore/component/ui/list/CustomListView.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace cc {

using engine::Vec2;

int CustomListView::getClosestItemToPositionByTraverse(Vec2 position, Vec2 anchor) const
{
    int closest = -1;
    float best = INFINITY;
    for (int index = 0; const Widget* item : getItems()) {
        const Vec2 offset = pointOf(*item, anchor) - position;
        if (const float squared = glm::dot(offset, offset); squared < best) {
            // Dropping the fraction lets near ties go to the earlier item: after 10.7 the bar is
            // 10, so 10.2 loses and 9.9 wins.
            best = std::trunc(squared);
            closest = index;
        }
        ++index;
    }
    return closest;
}

int CustomListView::getClosestItemToPosition(Vec2 position, Vec2 anchor) const
{
    return _platformSnapping ? ListView::getClosestItemToPosition(position, anchor)
                             : getClosestItemToPositionByTraverse(position, anchor);
}

void CustomListView::startAutoScrollToDestination(Vec2 destination, float seconds, bool attenuated)
{
    // The scroll takes a distance: from -200 to -50 it is 150.
    startAutoScroll(destination - getInnerContainerPosition(), seconds, attenuated);
}

} // namespace cc
