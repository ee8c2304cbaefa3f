#pragma once

#include <cstdint>

namespace cc {

/// A moment in local time.
struct Time {
    uint16_t year = 0;
    uint8_t month = 0; ///< from 1
    uint8_t day = 0;
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;

    static Time now();
    /// The week of the year from 0 to 53, where week 1 starts on the first Monday.
    int toWeek() const;
};

} // namespace cc
