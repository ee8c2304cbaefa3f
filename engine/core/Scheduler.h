#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Runs posted closures, per-frame updates and keyed timers, in that order, once a turn.
///
/// A target is any address; whoever owns it unschedules it before it dies (nodes do so themselves). Everything may be
/// scheduled or cancelled from inside a callback; what is scheduled during a turn first runs in the next one.
class Scheduler {
public:
    using Target = const void*;
    /// Receives the seconds since its last call.
    using Callback = std::function<void(float)>;
    static constexpr int kForever = -1;

    /// The one that the director turns.
    static Scheduler& getInstance();

    /// Calls `callback` every turn, lower priorities first and equal ones in order of arrival. A target has one.
    void scheduleUpdate(Target target, Callback callback, int priority = 0);
    void unscheduleUpdate(Target target);

    /// Calls `callback` every `interval` seconds, at most once a turn, `times` times. Replaces a timer of the same key.
    void schedule(Target target, std::string key, float interval, Callback callback, int times = kForever);
    void scheduleOnce(Target target, std::string key, float delay, Callback callback);
    void unschedule(Target target, std::string_view key);
    bool isScheduled(Target target, std::string_view key) const;

    /// Cancels the target's update and its timers.
    void unscheduleAll(Target target);
    /// Holds or resumes all that the target has scheduled now.
    void setPaused(Target target, bool paused);

    /// Queues `task` for the next turn, in posting order. The only call that other threads may make.
    void post(std::function<void()> task);
    /// Drops every update, timer and post, as a new process has none: for a host that starts over, before or after the
    /// director's `shutDown`. Those that are to run again schedule themselves anew. Not from inside `update`.
    void clear();

    /// One turn: the posts, then `beforeUpdates`, then the updates and the timers. The director passes its change of
    /// scene and its actions, which are no entry that `clear` could drop.
    void update(float seconds, const Callback& beforeUpdates = {});
    /// Counts the turns, from 1 at the first; `clear` goes on counting.
    uint64_t getTurn() const { return _turn; }

private:
    struct Entry {
        Target target;
        Callback callback;
        bool isTimer = false;
        int priority = 0;
        std::string key;
        float interval = 0;
        int timesLeft = kForever;
        double elapsed = 0;
        uint64_t turnAdded = 0;
        bool paused = false;
        bool cancelled = false;
    };

    void add(std::list<Entry>& list, std::list<Entry>::iterator before, Entry entry);
    template <class Predicate>
    void cancelIf(Target target, Predicate matches);
    bool isDue(const Entry& entry) const;
    void runPosted();
    void runTimer(Entry& timer, float seconds);
    void sweep();

    // Cancelled entries stay in the lists until the end of the turn, since their callback may be running.
    std::list<Entry> _updates;
    std::list<Entry> _timers;
    std::unordered_multimap<Target, Entry*> _byTarget;
    uint64_t _turn = 0;
    bool _needsSweep = false;

    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
};

/// Runs `task` on the game thread's next turn. Any thread may call it.
inline void post(std::function<void()> task)
{
    Scheduler::getInstance().post(std::move(task));
}

/// Runs `task` on the next turn, unless `owner` (a Ref pointer, a Lifetime or a LifeToken) is gone by then.
template <class Owner, class Task>
void post(Owner&& owner, Task task)
{
    post(guarded(std::forward<Owner>(owner), std::move(task)));
}

} // namespace engine
