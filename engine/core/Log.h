#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// printf into a string of whatever length it takes.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// Writes one formatted line to the log. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

using LogSink = std::function<void(std::string_view line)>;
/// Redirects the log and returns the previous sink; an empty sink means standard error. A sink must not log. The sink
/// is the host's and stays for the process: the game sets none.
LogSink setLogSink(LogSink sink);

/// Counts that a named picture, animation, sound or record does not exist, and logs it the first time. Any thread may
/// call it.
void reportMissingAsset(std::string_view kind, std::string_view name);
/// Every report counts, also those that were not logged.
int getMissingAssetCount();
/// Counts from 0 again and logs each asset anew, as at the start of a game.
void resetMissingAssetCount();

} // namespace engine
