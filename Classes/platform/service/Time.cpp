#include "platform/service/Time.h"

#include "engine/core/Clock.h"

#include <ctime>

namespace cc {
namespace {

constexpr int kFirstYear = 1900;
constexpr int kDaysInWeek = 7;

} // namespace

Time Time::now()
{
    const std::time_t seconds = engine::Clock::nowSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return {uint16_t(local.tm_year + kFirstYear),
            uint8_t(local.tm_mon + 1),
            uint8_t(local.tm_mday),
            uint8_t(local.tm_hour),
            uint8_t(local.tm_min),
            uint8_t(local.tm_sec)};
}

int Time::toWeek() const
{
    std::tm date{.tm_mday = day, .tm_mon = month - 1, .tm_year = year - kFirstYear};
    timegm(&date);
    const int daysSinceMonday = (date.tm_wday + kDaysInWeek - 1) % kDaysInWeek;
    return (date.tm_yday - daysSinceMonday + kDaysInWeek) / kDaysInWeek;
}

} // namespace cc
