#pragma once

#include <chrono>

namespace host {

/// Turns the passing of real time into fixed steps, whatever the monitor's rate.
class StepPacer {
public:
    using Seconds = std::chrono::duration<double>;
    /// After a longer stall the game slows down instead of jumping.
    static constexpr int kMostSteps = 4;

    explicit StepPacer(Seconds interval) : _interval(interval) {}

    /// How many steps are due now that `elapsed` more has passed.
    int advance(Seconds elapsed);
    Seconds untilNextStep() const { return _interval - _owed; }

private:
    Seconds _interval;
    Seconds _owed{0};
};

} // namespace host
