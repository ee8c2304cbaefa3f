/*
 * Converts between text, numbers and screen points, and queues work for the game thread. The
 * number readers share `readNumber`, and both forms of `split` share one loop.
 */
#include "vornCore/component/base/Tools.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "vornCore/component/base/GlobleConfig.h"

#include <sstream>

namespace cc {
namespace {

// Skips leading spaces and stops at the first character that does not fit: "12px" gives 12 and
// "px" gives 0. A number too large for T gives T's limit.
template <class T>
T readNumber(const std::string& text)
{
    T value{};
    std::istringstream(text) >> value;
    return value;
}

} // namespace

std::vector<std::string> Tools::split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> parts;
    split(text, separators, &parts);
    return parts;
}

// "a,,b" cut at "," gives "a", "" and "b". The rest after the last separator is added even when
// empty, so "a," gives two parts.
void Tools::split(std::string_view text, std::string_view separators, std::vector<std::string>* parts)
{
    for (size_t end; (end = text.find_first_of(separators)) != text.npos; text.remove_prefix(end + 1))
        parts->emplace_back(text.substr(0, end));
    parts->emplace_back(text);
}

template <class T>
std::string Tools::toString(T value)
{
    return (std::ostringstream() << value).str();
}

// The template's body is visible only here, so a further type needs a line of its own or its
// callers will not link.
template std::string Tools::toString(int);
template std::string Tools::toString(unsigned);
template std::string Tools::toString(unsigned long);
template std::string Tools::toString(unsigned short);
template std::string Tools::toString(float);

int Tools::toInt(const std::string& text)
{
    return readNumber<int>(text);
}

unsigned Tools::toUInt(const std::string& text)
{
    return readNumber<unsigned>(text);
}

uint64_t Tools::toUInt64(const std::string& text)
{
    return readNumber<uint64_t>(text);
}

float Tools::toFloat(const std::string& text)
{
    return readNumber<float>(text);
}

std::string Tools::convertSecondToMinuteFormat(int seconds)
{
    constexpr int kSixty = 60;
    const int minutes = seconds / kSixty;
    // 3599 seconds give "59:59", 3600 give " 1 h" and 3660 give " 2 h". Seconds beyond a whole
    // minute do not count towards the rounding.
    return minutes < kSixty ? engine::format("%02d:%02d", minutes, seconds % kSixty)
                            : engine::format("%2d h", (minutes + kSixty - 1) / kSixty);
}

engine::Vec2 Tools::ConvertPointFromGL(engine::Vec2 point)
{
    return {point.x, GlobleConfig::getInstance().screenSize.height - point.y};
}

void Tools::pushFunctionToGameThread(std::function<void()> function)
{
    if (function)
        engine::post(std::move(function));
}

} // namespace cc
