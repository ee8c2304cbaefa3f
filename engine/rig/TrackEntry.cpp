/*
 * Keeps the clock of one animation, wraps it for loops, and applies the timelines from the last
 * applied time to the present one.
 */
#include "engine/rig/TrackEntry.h"

#include "engine/rig/data/Animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::rig {

TrackEntry::TrackEntry(int track, const Animation& animation, bool loop, float delay)
    : _track(track), _animation(animation), _loop(loop), _delay(std::max(delay, 0.0f))
{
}

float TrackEntry::duration() const
{
    return _animation.duration;
}

float TrackEntry::time() const
{
    return std::min(_time, duration());
}

void TrackEntry::advance(float seconds)
{
    _time += seconds;
    if (_sinceCompletion >= 0)
        _sinceCompletion += seconds;
    if (repeats() && _time >= duration()) {
        // Keeps the overshoot: 2.2 s in a loop of 2 s becomes 0.2 s. A step across several passes
        // still counts as one completion.
        _time = std::fmod(_time, duration());
        _wrapped = true;
    }
}

void TrackEntry::apply(Skeleton& skeleton)
{
    const float now = time();
    // The earlier time is -1 at first, and after a wrap it can exceed the new one.
    const float before = std::exchange(_appliedTime, now);
    for (const auto& timeline : _animation.timelines)
        timeline->apply(skeleton, before, now);
}

bool TrackEntry::takeCompletion()
{
    if (std::exchange(_wrapped, false))
        return true;
    return !repeats() && _time >= duration() && !std::exchange(_finished, true);
}

} // namespace engine::rig
