#pragma once

#include "engine/core/Ref.h"

#include <limits>

namespace engine {

class Node;

/// A change to a node over time. Actions.h makes the standard ones; derive from IntervalAction or InstantAction for
/// your own, overriding `update` and `clone`.
class Action : public Ref {
public:
    static constexpr int kNoTag = -1;
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    Action() = default;
    /// Copies the settings and not the progress, so `clone` can be `makeAutoreleased<T>(*this)`.
    Action(const Action& other) : Ref(other), _duration(other._duration), _tag(other._tag) {}

    /// An autoreleased action with the same settings, not yet started.
    virtual Action* clone() const = 0;
    /// An autoreleased action that undoes this one; null when there is no such thing.
    virtual Action* reverse() const { return nullptr; }

    /// Called before the first update of every run. An override calls its base.
    virtual void startWithTarget(Node* target);
    /// Called once after a run, finished or not. An override calls its base.
    virtual void stop();
    /// Shows progress `t`: 0 at the start, 1 at the end, beyond either under an ease.
    virtual void update(float t) = 0;

    /// Goes to `seconds` after the start. Actions made of others drive them through this.
    virtual void seek(double seconds);
    /// Goes forward, at most to the end.
    void step(float seconds);
    bool isDone() const { return _done; }

    /// Seconds; kEndless for an action that never finishes.
    float getDuration() const { return float(_duration); }
    double getExactDuration() const { return _duration; }
    float getElapsed() const { return float(_elapsed); }
    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    /// Whether a node is running this very object.
    bool isScheduled() const { return _slot != kNoSlot; }

protected:
    /// Sums of 1/60 must not miss a whole number of frames by a rounding error.
    static constexpr double kTimeSlack = 1e-5;

    /// A negative duration, or one that is no number, counts as 0.
    void setDuration(double seconds) { _duration = seconds > 0 ? seconds : 0; }
    bool isStopped() const { return _stopped; }

    /// Valid from the start to the stop. The node owns the action, not the other way round.
    Node* _target = nullptr;

private:
    friend class ActionRunner;
    static constexpr size_t kNoSlot = size_t(-1);

    double _duration = 0;
    double _elapsed = 0;
    size_t _slot = kNoSlot;
    int _tag = kNoTag;
    bool _done = false;
    bool _stopped = true;
};

/// An action that takes time. With a duration of 0 it shows its end on its first step.
class IntervalAction : public Action {
public:
    explicit IntervalAction(double duration = 0) { setDuration(duration); }
    bool initWithDuration(float duration)
    {
        setDuration(duration);
        return true;
    }
};

/// An action that takes no time: `update` is called once a run, with 1.
class InstantAction : public Action {};

} // namespace engine
