#pragma once

#include <functional>
#include <string>
#include <vector>

namespace drive {

struct Stats {
    /// One line of JSON.
    std::string toJson() const;

    int nodes = 0; ///< alive, in a scene or not
    int drawCalls = 0;
    int maxDrawCalls = 0;
    double cpuMsP99 = 0;
    int missingAssets = 0;
    std::string scene;
    std::vector<std::string> popups; ///< bottom first
    int topLevel = 0;
};

/// Keeps what frames cost, until it is read.
class FrameMeter {
public:
    void measure(const std::function<void()>& frame);
    /// The state of the game, with the maximum and the percentile since the last reading.
    Stats read();

private:
    std::vector<double> _milliseconds;
    int _maxDrawCalls = 0;
};

} // namespace drive
