#pragma once

#include "engine/rig/TrackEntry.h"

#include <map>
#include <memory>
#include <vector>

namespace engine::rig {

/// The tracks of one skeleton: what plays on each, and what is queued behind it. Animations must outlive their entries.
class AnimationState {
public:
    /// Replaces what plays on `track` and drops what is queued there.
    TrackEntry* setAnimation(int track, const Animation& animation, bool loop);
    /// Queues an entry to start `delay` seconds after the one before it completes; at once on an empty track.
    TrackEntry* addAnimation(int track, const Animation& animation, bool loop, float delay);
    void clearTrack(int track);
    /// Null for an empty track.
    TrackEntry* current(int track) const;

    /// Moves the entries on, without noticing completions: those wait for `collectCompletions`.
    void advance(float seconds);
    /// Notes which entries have completed and starts the queued entries that are due.
    void collectCompletions();
    /// Poses `skeleton`. Returns false, having done nothing, when the pose would be the one made last.
    bool apply(Skeleton& skeleton);
    /// Calls the listeners for what has happened. Whatever they cause is reported by the next call, so that a listener
    /// which starts an animation cannot recurse.
    void dispatchEvents();

    /// For the entries of all tracks; called after an entry's own.
    TrackListeners listeners;

private:
    using Entry = std::shared_ptr<TrackEntry>;
    /// The playing entry, then the queued ones. Never empty.
    using Track = std::vector<Entry>;

    struct Event {
        TrackListener TrackListeners::*kind;
        Entry entry;
    };

    void collectCompletion(Track& track);
    void startNextIfDue(Track& track);

    std::map<int, Track> _tracks;
    std::vector<Event> _events;
    std::vector<Event> _dispatching;
    bool _tracksChanged = false;
};

} // namespace engine::rig
