// The actions that are made of others. They drive their parts by time, so parts may be endless or overshoot.
#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// One action inside another. It starts when it is first reached, and an instant one happens once a run.
class Member {
public:
    explicit Member(Action* action) : _action(action) {}
    // A copy gets its own clone and begins unstarted, so two composites never share a part's
    // progress.
    Member(const Member& other) : _action(other._action->clone()) {}
    // Without this, a move would fall back to the copy above and clone the action.
    Member(Member&&) = default;

    const Action& action() const { return *_action; }
    double duration() const { return _action->getExactDuration(); }
    bool hasStarted() const { return _started; }

    void seek(Node* target, double seconds)
    {
        const bool first = !std::exchange(_started, true);
        if (first)
            _action->startWithTarget(target);
        // Pinning the time to 0 makes later seeks look unchanged, so an instant part is not
        // repeated within a run.
        if (duration() == 0)
            seconds = 0;
        // Holding still at one time must not undo what others do to the node.
        if (std::exchange(_time, seconds) != seconds || first)
            _action->seek(seconds);
    }
    // Clears the started mark, so the next `seek` starts the part afresh. `Repeat` uses this
    // between rounds.
    void stop()
    {
        if (std::exchange(_started, false))
            _action->stop();
    }

private:
    RefPtr<Action> _action;
    double _time = 0;
    bool _started = false;
};

// The base of the actions that hold parts. Subclasses place their parts in time in `drive`, and
// this class decides when the parts are stopped.
class Composite : public IntervalAction {
public:
    explicit Composite(const std::vector<Action*>& parts)
    {
        _members.reserve(parts.size());
        for (Action* part : parts) {
            if (part)
                _members.emplace_back(part);
        }
    }

    void update(float t) override { seek(t * getExactDuration()); }
    void seek(double seconds) final
    {
        // A callback inside `drive` may stop this very action. `stop` then leaves the parts alone,
        // so that instant ones still due can happen, and they are stopped here once `drive` has
        // returned.
        _seeking = true;
        drive(seconds);
        _seeking = false;
        if (isStopped())
            stopMembers();
    }
    void stop() override
    {
        IntervalAction::stop();
        if (!_seeking)
            stopMembers();
    }

protected:
    virtual void drive(double seconds) = 0;

    /// Empty when a part cannot be reversed.
    std::vector<Action*> reversedParts() const
    {
        std::vector<Action*> parts;
        for (const Member& member : _members) {
            if (!parts.emplace_back(member.action().reverse()))
                return {};
        }
        return parts;
    }
    /// After a stop from inside, only what takes no time still happens.
    bool mayRun(const Member& member) const { return !isStopped() || member.duration() == 0; }

    std::vector<Member> _members;

private:
    void stopMembers()
    {
        for (Member& member : _members)
            member.stop();
    }

    bool _seeking = false;
};

class Sequence : public Composite {
public:
    explicit Sequence(const std::vector<Action*>& parts) : Composite(parts)
    {
        for (const Member& member : _members)
            setDuration(getExactDuration() + member.duration());
    }

    Action* clone() const override { return makeAutoreleased<Sequence>(*this); }
    Action* reverse() const override
    {
        std::vector<Action*> parts = reversedParts();
        std::ranges::reverse(parts);
        // An empty list, from a part that cannot be reversed, becomes null here.
        return act::sequence(parts);
    }

private:
    void drive(double seconds) override
    {
        size_t current = 0;
        double local = seconds;
        // Finds the part that is due and the time within it. With parts of 1, 0 and 2 seconds,
        // second 1 passes the first two and lands on the third at 0, so the instant one happens in
        // that frame. The last part is never passed, so it receives time beyond the end.
        for (; current + 1 < _members.size() && local + kTimeSlack >= _members[current].duration(); ++current)
            local = std::max(local - _members[current].duration(), 0.0);
        // Snaps a tiny rounding gap to the exact end, so the part reaches its full progress.
        if (std::abs(local - _members[current].duration()) <= kTimeSlack)
            local = _members[current].duration();

        // An ease can go back in time, into a part that had finished.
        for (size_t i = _members.size() - 1; i > current; --i) {
            if (_members[i].hasStarted())
                _members[i].seek(_target, 0);
        }
        // Earlier parts are sent to their ends in order, so a long frame that skips over several
        // still completes each. Those already there ignore the repeated time. After a stop from
        // inside, the loop ends at the first part that takes time.
        for (size_t i = 0; i <= current && mayRun(_members[i]); ++i)
            _members[i].seek(_target, i < current ? _members[i].duration() : local);
    }
};

class Spawn : public Composite {
public:
    explicit Spawn(const std::vector<Action*>& parts) : Composite(parts)
    {
        for (const Member& member : _members)
            setDuration(std::max(getExactDuration(), member.duration()));
    }

    Action* clone() const override { return makeAutoreleased<Spawn>(*this); }
    Action* reverse() const override
    {
        std::vector<Action*> parts = reversedParts();
        // Parts that ended early must begin late in reverse: beside one of 3 seconds, a part of 1
        // second first waits 2.
        for (Action*& part : parts)
            part = act::sequence({act::delay(getDuration() - part->getDuration()), part});
        return act::spawn(parts);
    }

private:
    void drive(double seconds) override
    {
        for (Member& member : _members) {
            // Shorter parts are held at their ends, while the longest gets the time as it is and
            // can overshoot. With parts of 1 and 3 seconds, 3.2 gives them 1 and 3.2.
            const bool over = member.duration() < getExactDuration() && seconds + kTimeSlack >= member.duration();
            if (mayRun(member))
                member.seek(_target, over ? member.duration() : seconds);
        }
    }
};

class Repeat : public Composite {
public:
    Repeat(Action* inner, double times) : Composite({inner}), _times(times)
    {
        // Endless times a length of 0 is no number, which `setDuration` would turn into 0, so the
        // endless case is set apart.
        setDuration(times == kEndless ? kEndless : times * inner->getExactDuration());
    }

    Action* clone() const override { return makeAutoreleased<Repeat>(*this); }
    Action* reverse() const override
    {
        Action* inner = _members.front().action().reverse();
        return inner ? makeAutoreleased<Repeat>(inner, _times) : nullptr;
    }
    void startWithTarget(Node* target) override
    {
        Composite::startWithTarget(target);
        _round = 0;
    }

private:
    /// Repeats within repeats share one allowance of rounds for the frame, so that no counts can hold it up.
    void drive(double seconds) override
    {
        constexpr int kMostRoundsAFrame = 1000;
        static int nesting = 0, roundsLeft = 0;
        // The outermost repeat refills the allowance, and those nested in it draw on what is left.
        if (nesting++ == 0)
            roundsLeft = kMostRoundsAFrame;
        runRounds(seconds, roundsLeft);
        --nesting;
    }

    void runRounds(double seconds, int& roundsLeft)
    {
        constexpr double kShortestRound = 1e-3;
        Member& inner = _members.front();
        const double length = inner.duration();
        // Endless rounds that take no time are held to one a frame.
        const bool oneRound = _times == kEndless && length < kShortestRound;
        // In round 0 the product is avoided, because 0 times an endless length is no number.
        const auto intoRound = [&] { return _round == 0 ? seconds : seconds - _round * length; };

        // With rounds of 0.5 seconds, a seek to 1.2 completes two and leaves the third at 0.2.
        while (_round < _times && !isStopped()) {
            const bool over = oneRound || intoRound() + kTimeSlack >= length;
            inner.seek(_target, over ? length : intoRound());
            // The last round is not stopped here: it stays at its end until the repeat itself
            // stops.
            if (!over || _round + 1 == _times)
                return;
            inner.stop();
            ++_round;
            // A new round with no time in it yet waits for a later frame. Rounds of length 0 are
            // exempt, so a call repeated three times happens three times in one frame.
            if (--roundsLeft <= 0 || oneRound || (length > 0 && intoRound() <= kTimeSlack))
                return;
        }
    }

    // Both are doubles so that the count can be `kEndless` and the rounds can be compared with it.
    double _times;
    double _round = 0;
};

/// Runs its part on a bent clock.
class TimeWarp : public Composite {
public:
    using Curve = std::function<float(float)>;
    TimeWarp(Action* inner, Curve curve) : Composite({inner}), _curve(std::move(curve))
    {
        setDuration(inner->getExactDuration());
    }

    Action* clone() const override { return makeAutoreleased<TimeWarp>(*this); }
    Action* reverse() const override
    {
        Action* inner = _members.front().action().reverse();
        // Mirrors the curve so that the reverse retraces the same path. For t * t at 0.25 it gives
        // 1 - 0.5625 = 0.4375, where the reversed part stands as the forward one does at 0.5625,
        // its place at 0.75.
        const auto mirrored = [curve = _curve](float t) { return 1 - curve(1 - t); };
        return inner ? makeAutoreleased<TimeWarp>(inner, mirrored) : nullptr;
    }

private:
    void drive(double seconds) override
    {
        const double length = getExactDuration();
        const bool bends = length > 0 && length != kEndless;
        // Halfway through 2 seconds, a curve of t * t sends the part to 0.5 seconds. Lengths of 0
        // or without end have no usable fraction, so their time passes unbent.
        _members.front().seek(_target, bends ? _curve(float(seconds / length)) * length : seconds);
    }

    Curve _curve;
};

template <class Kind>
Action* composeAll(const std::vector<Action*>& parts)
{
    // One part that is not null is enough, and the constructor drops the null ones.
    return std::ranges::any_of(parts, std::identity()) ? makeAutoreleased<Kind>(parts) : nullptr;
}

} // namespace

Action* act::sequence(const std::vector<Action*>& parts)
{
    return composeAll<Sequence>(parts);
}

Action* act::spawn(const std::vector<Action*>& parts)
{
    return composeAll<Spawn>(parts);
}

Action* act::repeat(Action* inner, int times)
{
    // A negative count becomes 0, and then the inner action is never started.
    return inner ? makeAutoreleased<Repeat>(inner, std::max(times, 0)) : nullptr;
}

Action* act::repeatForever(Action* inner)
{
    return inner ? makeAutoreleased<Repeat>(inner, Action::kEndless) : nullptr;
}

Action* act::reverseTime(Action* inner)
{
    // Plays the action from its end to its start by the clock alone, so it needs no `reverse` of
    // its own.
    return inner ? makeAutoreleased<TimeWarp>(inner, [](float t) { return 1 - t; }) : nullptr;
}

Action* act::ease(Ease curve, Action* inner, float parameter)
{
    return inner ? makeAutoreleased<TimeWarp>(inner, [=](float t) { return applyEase(curve, t, parameter); }) : nullptr;
}

} // namespace engine
