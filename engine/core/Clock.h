#pragma once

#include <cstdint>

namespace engine {

/// The length of one step of the game, in seconds.
constexpr float kFrameTime = 1.0f / 60;

/// The calendar time as the game sees it: the system's, until a test or a script takes it over. That choice is the
/// host's and stays for the process; the game only reads the clock.
class Clock {
public:
    /// Since 1970, UTC.
    static int64_t nowSeconds() { return nowMilliseconds() / 1000; }
    static int64_t nowMilliseconds();

    /// From now on the clock reads `seconds` and moves only through `advance`.
    static void drive(int64_t seconds);
    static void followSystem();
    /// Moves a driven clock; the director calls it with every step.
    static void advance(double seconds);
};

} // namespace engine
