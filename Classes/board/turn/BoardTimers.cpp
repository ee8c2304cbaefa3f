#include "board/turn/BoardTimers.h"

#include <algorithm>

namespace {

/// Frame times are rounded, and twelve sixtieths must still make a fifth of a second.
constexpr double kTolerance = 1e-4;

} // namespace

void BoardTimers::after(float seconds, std::function<void()> callback, Key key)
{
    if (key != Key::None)
        cancel(key);
    const double due = _now + seconds;
    _timers.insert(std::ranges::upper_bound(_timers, due, {}, &Timer::due), {due, key, std::move(callback)});
}

void BoardTimers::cancel(Key key)
{
    std::erase_if(_timers, [key](const Timer& timer) { return timer.key == key; });
}

void BoardTimers::update(float seconds)
{
    _now += seconds;
    while (!_timers.empty() && _timers.front().due <= _now + kTolerance) {
        const auto callback = std::move(_timers.front().callback);
        _timers.erase(_timers.begin());
        callback();
    }
}
