#pragma once

#include "vornCore/component/particle/data/TimeLine.h"

/// Reads one curve, remembering the segment that it used last.
class TimeLineChecker {
public:
    /// The curve, which may be null, must outlive the checker.
    explicit TimeLineChecker(const cc::TimeLine* timeline = nullptr) : _timeline(timeline) {}

    bool isBound() const { return _timeline != nullptr; }

    /// The value at `time` of a clock that runs for `duration`; 0 without a curve. The last segment continues beyond
    /// its end. Where there is no segment to follow, the nearest point holds.
    float getTimeLineValue(float time, float duration)
    {
        if (!_timeline || _timeline->points.empty())
            return 0;
        const auto& points = _timeline->points;
        if (points.size() == 1 || (points.size() == 2 && points[0].value == points[1].value))
            return points[0].value;

        const float percent = duration > 0 ? time * 100 / duration : 0;
        if (_segmentEnd >= points.size() || percent >= points[_segmentEnd].percent ||
            percent < points[_segmentEnd - 1].percent)
            findSegment(percent);

        const auto& from = points[_segmentEnd - 1];
        const auto& to = points[_segmentEnd];
        if (percent < from.percent)
            return from.value;
        if (to.percent <= from.percent)
            return to.value;
        return from.value + (to.value - from.value) * (percent - from.percent) / (to.percent - from.percent);
    }

private:
    void findSegment(float percent);

    const cc::TimeLine* _timeline;
    std::size_t _segmentEnd = 1;
};
