#pragma once

#include <optional>

namespace cc {

/// Pairs up presses that follow each other within a number of ticks.
class DoubleTapDetector {
public:
    explicit DoubleTapDetector(int mostTicksApart) : _mostTicksApart(mostTicksApart) {}

    void tick() { ++_tick; }
    void reset() { _firstPress.reset(); }

    /// Whether this press completes a pair. The one after a pair starts a new one.
    bool press()
    {
        const bool completes = _firstPress && _tick - *_firstPress <= _mostTicksApart;
        _firstPress = completes ? std::nullopt : std::optional(_tick);
        return completes;
    }

private:
    int _mostTicksApart;
    int _tick = 0;
    std::optional<int> _firstPress;
};

} // namespace cc
