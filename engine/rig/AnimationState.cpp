/*
 * Runs a queue of entries on each track, poses a skeleton from the playing ones, and reports
 * completions and ends to listeners. A step is meant to go through advance(),
 * collectCompletions(), apply() and dispatchEvents() in this order. Events are recorded as they
 * happen and share ownership of their entry, so an entry taken off its track lives on until its
 * listeners have run.
 */
#include "engine/rig/AnimationState.h"

#include "engine/rig/Skeleton.h"

#include <algorithm>
#include <utility>

namespace engine::rig {

TrackEntry* AnimationState::setAnimation(int track, const Animation& animation, bool loop)
{
    clearTrack(track);
    return addAnimation(track, animation, loop, 0);
}

TrackEntry* AnimationState::addAnimation(int track, const Animation& animation, bool loop, float delay)
{
    _tracksChanged = true;
    Track& entries = _tracks[track];
    // A finished entry that does not repeat completes no more, so the wait is counted from now;
    // otherwise the queued entry would not start.
    if (entries.size() == 1 && entries[0]->_finished)
        entries[0]->_sinceCompletion = 0;
    return entries.emplace_back(std::make_shared<TrackEntry>(track, animation, loop, delay)).get();
}

void AnimationState::clearTrack(int track)
{
    if (auto cleared = _tracks.extract(track)) {
        _events.push_back({&TrackListeners::onEnd, cleared.mapped().front()});
        _tracksChanged = true;
    }
}

TrackEntry* AnimationState::current(int track) const
{
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? nullptr : found->second.front().get();
}

void AnimationState::advance(float seconds)
{
    for (auto& [index, track] : _tracks)
        track.front()->advance(std::max(seconds, 0.0f));
}

void AnimationState::collectCompletions()
{
    for (auto& [index, track] : _tracks) {
        startNextIfDue(track);
        collectCompletion(track);
    }
}

void AnimationState::collectCompletion(Track& track)
{
    TrackEntry& entry = *track.front();
    if (!entry.takeCompletion())
        return;

    _events.push_back({&TrackListeners::onComplete, track.front()});
    // Later passes of a loop do not restart the wait. The overshoot counts: an entry of 1 s that
    // is at 1.05 s begins with 0.05 s, while the time of a wrapped loop is the overshoot already.
    if (track.size() > 1 && entry._sinceCompletion < 0)
        entry._sinceCompletion = entry._finished ? entry._time - entry.duration() : entry._time;
}

// Runs a step after the completion, so that the entry's last pose is shown and its last keys are crossed.
void AnimationState::startNextIfDue(Track& track)
{
    if (track.size() < 2)
        return;
    const float overdue = track[0]->_sinceCompletion - track[1]->_delay;
    if (overdue < 0)
        return;

    _events.push_back({&TrackListeners::onEnd, track.front()});
    track.erase(track.begin());
    // Lateness carries over: 0.15 s since the completion, with a delay of 0.1 s, starts the next
    // entry at 0.05 s.
    track.front()->advance(overdue);
    _tracksChanged = true;
}

bool AnimationState::apply(Skeleton& skeleton)
{
    const bool settled = std::ranges::all_of(_tracks, [](const auto& t) { return t.second.front()->isSettled(); });
    if (_tracks.empty() || (settled && !_tracksChanged))
        return false;

    _tracksChanged = false;
    // Clears what the last pose left in bones and slots that no timeline sets now.
    skeleton.setToRestPose();
    for (auto& [index, track] : _tracks)
        track.front()->apply(skeleton);
    return true;
}

void AnimationState::dispatchEvents()
{
    // The second list is filled while listeners run, so a nested call returns at once.
    if (_events.empty() || !_dispatching.empty())
        return;

    _dispatching.swap(_events);
    for (const auto& [kind, entry] : _dispatching) {
        for (const TrackListeners* source : {&entry->listeners, &listeners}) {
            // A copy, because a listener may replace itself.
            if (const TrackListener listener = source->*kind)
                listener(entry.get());
        }
    }
    _dispatching.clear();
}

} // namespace engine::rig
