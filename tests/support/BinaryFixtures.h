#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// Bytes written by hand: pairs of hex digits and 'quoted text', with spaces anywhere between them.
///
///     bytes("0001 0003 'pop'") // a count of one, then a string of three bytes
std::string bytes(std::string_view notation);

inline std::string asString(const std::vector<uint8_t>& data)
{
    return {data.begin(), data.end()};
}

/// `bytes` with its first string `from`, after its 16-bit big-endian length, replaced by `to`, which keeps its length
/// in front. Empty when there is none.
std::string withText(std::string bytes, std::string_view from, std::string_view to);

/// Calls `check` with every proper prefix of `good`, the empty one included, until a test fails.
void forEachTruncation(std::string_view good, const std::function<void(std::string_view cut)>& check);

/// Loads the file at a path and tells whether that succeeded.
using FileLoader = std::function<bool(const std::string& path)>;

/// Gives `load` a temporary file that holds `content`.
bool loadBytes(std::string_view content, const FileLoader& load);

/// Whether a loader logs an empty file, as it logs one that is cut short.
enum class EmptyFile { Logged, Quiet };

/// Expects `load` to accept `good`, and then to refuse each truncation of it with a log line that names the file (for
/// the empty one, as `empty` says). Afterwards a test can check that the loader still holds what `good` gave it.
void expectTruncationsRejected(std::string_view good, const FileLoader& load, EmptyFile empty = EmptyFile::Logged);

} // namespace test
