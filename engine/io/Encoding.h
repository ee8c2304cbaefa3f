#pragma once

#include "engine/io/FileUtils.h"

#include <optional>
#include <string_view>

namespace engine {

/// White space and padding are skipped. Nothing when the text holds any other foreign character.
std::optional<Bytes> decodeBase64(std::string_view text);

/// Unpacks a zlib or gzip stream. Nothing when it is damaged, or holds more than `maxSize` bytes.
std::optional<Bytes> decompress(std::span<const uint8_t> packed, size_t maxSize);

} // namespace engine
