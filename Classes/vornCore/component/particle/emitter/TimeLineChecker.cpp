/*
 * Finds by binary search the segment of a curve that `getTimeLineValue` interpolates.
 */
#include "vornCore/component/particle/emitter/TimeLineChecker.h"

#include <algorithm>

void TimeLineChecker::findSegment(float percent)
{
    const auto& points = _timeline->points;
    // Needs two points or more. Leaving out both end points keeps `_segmentEnd` from 1 to size -
    // 1.
    const auto end =
        std::ranges::upper_bound(points.begin() + 1, points.end() - 1, percent, {}, &cc::TimeLinePropertyData::percent);
    _segmentEnd = std::size_t(end - points.begin());
}
