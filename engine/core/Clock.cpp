/*
 * Serves calendar time from the system clock, or from a microsecond counter that replaces it for
 * as long as the counter holds a value.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace engine {
namespace {

std::optional<int64_t> drivenMicroseconds;

} // namespace

int64_t Clock::nowMilliseconds()
{
    using namespace std::chrono;
    if (drivenMicroseconds)
        return *drivenMicroseconds / 1000;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::drive(int64_t seconds)
{
    drivenMicroseconds = seconds * 1'000'000;
}

void Clock::followSystem()
{
    drivenMicroseconds.reset();
}

void Clock::advance(double seconds)
{
    // Rounds to whole microseconds: a step of 1/60 s adds 16667.
    if (drivenMicroseconds)
        *drivenMicroseconds += std::llround(seconds * 1e6);
}

} // namespace engine
