#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace test {

/// Collects the log's lines for as long as it lives.
class LogCapture {
public:
    LogCapture() : _previous(engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    ~LogCapture() { engine::setLogSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// How many lines hold `text`.
    int count(std::string_view text) const
    {
        return int(std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
    }
    bool contains(std::string_view text) const { return count(text) > 0; }

    std::vector<std::string> lines;

private:
    engine::LogSink _previous;
};

} // namespace test
