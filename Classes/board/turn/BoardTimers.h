#pragma once

#include <functional>
#include <vector>

/// Delayed calls that run on the board's own time, and end with their owner.
class BoardTimers {
public:
    enum class Key { None, EliminateAdvise, WaitForElasticAnimation };

    /// Calls `callback` once. A key other than None replaces the timer that has it.
    void after(float seconds, std::function<void()> callback, Key key = Key::None);
    void cancel(Key key);
    bool empty() const { return _timers.empty(); }

    /// Makes the calls that have become due, the earliest first. They may set and cancel timers.
    void update(float seconds);

private:
    struct Timer {
        double due;
        Key key;
        std::function<void()> callback;
    };

    double _now = 0;
    std::vector<Timer> _timers;
};
