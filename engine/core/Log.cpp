/*
 * Formats printf-style text, sends lines to a replaceable sink or standard error, and keeps count
 * of missing assets. The sink and the set of reported assets have a mutex each. A missing asset
 * raises the count every time but reaches log() only when its kind and name are new to the set.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogSink sink;
};

// Never destroyed, so that the destructors of other statics can log.
LogState& logState()
{
    static auto* state = new LogState;
    return *state;
}

struct MissingAssets {
    std::atomic<int> count;
    std::mutex mutex;
    /// Kind and name of each that has been logged.
    std::set<std::pair<std::string, std::string>, std::less<>> logged;
};

// Never destroyed, as the log.
MissingAssets& missingAssets()
{
    static auto* assets = new MissingAssets;
    return *assets;
}

/// Whether this is the first report of that asset.
bool isFirstReport(std::string_view kind, std::string_view name)
{
    MissingAssets& assets = missingAssets();
    const std::lock_guard lock(assets.mutex);
    // The insertion fails for a pair already in the set, so lookup and recording are one step
    // under the lock.
    return assets.logged.emplace(kind, name).second;
}

std::string formatList(const char* pattern, va_list arguments)
{
    va_list copy;
    va_copy(copy, arguments);
    // The first pass only measures. It runs on a copy because vsnprintf uses up the list, which
    // the second pass needs.
    const int length = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    // A negative length is a formatting error; it gives an empty string, as empty output does.
    if (length <= 0)
        return {};
    std::string text(size_t(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

} // namespace

std::string format(const char* pattern, ...)
{
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void log(const char* pattern, ...)
{
    va_list arguments;
    va_start(arguments, pattern);
    const std::string line = formatList(pattern, arguments);
    va_end(arguments);

    LogState& state = logState();
    // Held while the sink runs, so lines from different threads don't mix. A sink that logged
    // would wait on this same mutex.
    const std::lock_guard lock(state.mutex);
    if (state.sink)
        state.sink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

LogSink setLogSink(LogSink sink)
{
    LogState& state = logState();
    const std::lock_guard lock(state.mutex);
    return std::exchange(state.sink, std::move(sink));
}

void reportMissingAsset(std::string_view kind, std::string_view name)
{
    ++missingAssets().count;
    // The asset lock is released before log() runs, so the two mutexes are never held together.
    if (isFirstReport(kind, name))
        log("Missing %.*s: %.*s", int(kind.size()), kind.data(), int(name.size()), name.data());
}

int getMissingAssetCount()
{
    return missingAssets().count;
}

void resetMissingAssetCount()
{
    MissingAssets& assets = missingAssets();
    const std::lock_guard lock(assets.mutex);
    assets.count = 0;
    assets.logged.clear();
}

} // namespace engine
