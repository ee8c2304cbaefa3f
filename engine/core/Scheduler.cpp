/*
 * Runs per-frame callbacks, timers and posted tasks, all from update(). Each turn runs the posted
 * tasks, then beforeUpdates, then the updates in ascending priority, then the timers, and sweeps
 * last. Entries live in two lists, and _byTarget points into them to find those of one target.
 * Cancelling drops an entry from that index at once but leaves its node in the list until the
 * sweep, so callbacks can schedule and cancel while the lists are being walked. Only the queue of
 * posted tasks is guarded by a mutex.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Sums of 1/60 must not miss a whole number of frames by a rounding error.
constexpr double kTimeSlack = 1e-5;

} // namespace

Scheduler& Scheduler::getInstance()
{
    // Never destroyed: other statics unschedule themselves, and other threads post, while the process exits.
    static auto* instance = new Scheduler;
    return *instance;
}

template <class Predicate>
void Scheduler::cancelIf(Target target, Predicate matches)
{
    auto [it, end] = _byTarget.equal_range(target);
    while (it != end) {
        if (!matches(*it->second)) {
            ++it;
            continue;
        }
        // Marked, not erased: the entry may be the one whose callback is running now.
        it->second->cancelled = _needsSweep = true;
        it = _byTarget.erase(it);
    }
}

void Scheduler::add(std::list<Entry>& list, std::list<Entry>::iterator before, Entry entry)
{
    entry.turnAdded = _turn;
    // List nodes keep their address when others come and go, so the index can hold plain pointers.
    Entry& added = *list.insert(before, std::move(entry));
    _byTarget.emplace(added.target, &added);
}

void Scheduler::clear()
{
    // What the callbacks hold may unschedule itself as it goes, so the lists are emptied first.
    std::list<Entry> updates = std::move(_updates), timers = std::move(_timers);
    std::vector<std::function<void()>> posted;
    {
        const std::lock_guard lock(_postedMutex);
        posted.swap(_posted);
    }
    _updates.clear();
    _timers.clear();
    _byTarget.clear();
    _needsSweep = false;
}

void Scheduler::scheduleUpdate(Target target, Callback callback, int priority)
{
    unscheduleUpdate(target);
    // Searching from the back puts the entry after those of equal priority: a new 0 among 0, 0, 5
    // lands just before the 5.
    const auto last = std::find_if(_updates.rbegin(), _updates.rend(),
                                   [&](const Entry& entry) { return entry.priority <= priority; });
    add(_updates, last.base(), {.target = target, .callback = std::move(callback), .priority = priority});
}

void Scheduler::unscheduleUpdate(Target target)
{
    cancelIf(target, [](const Entry& entry) { return !entry.isTimer; });
}

void Scheduler::schedule(Target target, std::string key, float interval, Callback callback, int times)
{
    // A target has one timer per key, so the new one replaces the old. With zero times this only
    // cancels; a negative count never runs out.
    unschedule(target, key);
    if (times == 0)
        return;
    add(_timers, _timers.end(),
        {.target = target,
         .callback = std::move(callback),
         .isTimer = true,
         .key = std::move(key),
         .interval = interval,
         .timesLeft = times});
}

void Scheduler::scheduleOnce(Target target, std::string key, float delay, Callback callback)
{
    schedule(target, std::move(key), delay, std::move(callback), 1);
}

void Scheduler::unschedule(Target target, std::string_view key)
{
    cancelIf(target, [&](const Entry& entry) { return entry.isTimer && entry.key == key; });
}

bool Scheduler::isScheduled(Target target, std::string_view key) const
{
    const auto [begin, end] = _byTarget.equal_range(target);
    return std::any_of(begin, end, [&](const auto& pair) { return pair.second->isTimer && pair.second->key == key; });
}

void Scheduler::unscheduleAll(Target target)
{
    cancelIf(target, [](const Entry&) { return true; });
}

void Scheduler::setPaused(Target target, bool paused)
{
    // Reaches only the entries that exist now.
    for (auto [it, end] = _byTarget.equal_range(target); it != end; ++it)
        it->second->paused = paused;
}

void Scheduler::post(std::function<void()> task)
{
    if (!task)
        return;
    const std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(task));
}

void Scheduler::update(float seconds, const Callback& beforeUpdates)
{
    // Advanced first, so anything scheduled during this update, even by a posted task, carries the
    // current turn and waits for the next one.
    ++_turn;
    runPosted();
    if (beforeUpdates)
        beforeUpdates(seconds);
    for (Entry& entry : _updates) {
        if (isDue(entry))
            entry.callback(seconds);
    }
    for (Entry& timer : _timers) {
        if (isDue(timer))
            runTimer(timer, seconds);
    }
    sweep();
}

bool Scheduler::isDue(const Entry& entry) const
{
    return !entry.cancelled && !entry.paused && entry.turnAdded != _turn;
}

void Scheduler::runPosted()
{
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(_postedMutex);
        // Tasks run outside the lock, so they may post again; what they post runs in the next
        // update.
        tasks.swap(_posted);
    }
    for (const auto& task : tasks)
        task();
}

void Scheduler::runTimer(Entry& timer, float seconds)
{
    timer.elapsed += seconds;
    // The callback runs at most once per update. An interval of 0.025 s with steps of 1/60 fires
    // at 0.0333 and keeps 0.0083; an interval no longer than the step fires every time and keeps
    // nothing.
    if (timer.elapsed + kTimeSlack < timer.interval)
        return;
    // The remainder carries over, so that the timer keeps its rate.
    timer.elapsed = timer.interval > seconds ? timer.elapsed - timer.interval : 0;
    // Cancelled before its last call, so the callback can schedule the same key afresh. The node
    // outlives the call because only the sweep removes it.
    if (timer.timesLeft > 0 && --timer.timesLeft == 0)
        cancelIf(timer.target, [&](const Entry& entry) { return &entry == &timer; });
    timer.callback(std::max(timer.interval, seconds));
}

void Scheduler::sweep()
{
    // The flag is cleared first, so that a cancellation made while callbacks are destroyed below
    // asks for another sweep.
    if (!std::exchange(_needsSweep, false))
        return;
    // Destroying a callback may release a node that schedules or cancels, so the lists are put right first.
    std::list<Entry> cancelled;
    for (std::list<Entry>* list : {&_updates, &_timers}) {
        for (auto it = list->begin(); it != list->end();) {
            const auto entry = it++;
            if (entry->cancelled)
                cancelled.splice(cancelled.end(), *list, entry);
        }
    }
}

} // namespace engine
