#include "host/desktop/StepPacer.h"

#include <algorithm>

namespace host {
namespace {

/// A lone step may come this much of an interval early. Otherwise the jitter of a monitor that runs at the game's own
/// rate would give frames of no step and of two.
constexpr double kSlack = 0.15;

} // namespace

int StepPacer::advance(Seconds elapsed)
{
    _owed += elapsed;
    const double due = _owed / _interval;
    if (due >= kMostSteps + 1) {
        _owed = Seconds(0);
        return kMostSteps;
    }
    const int steps = std::max(int(due), due >= 1 - kSlack ? 1 : 0);
    _owed -= steps * _interval;
    return steps;
}

} // namespace host
