/*
 * Turns Base64 text and zlib or gzip data into bytes, giving nothing rather than a partial result
 * on failure.
 */
#include "engine/io/Encoding.h"

#define ZLIB_CONST
#include <zlib.h>

namespace engine {

std::optional<Bytes> decodeBase64(std::string_view text)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::string_view kSkipped = "= \t\r\n";

    Bytes bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        if (kSkipped.find(character) != kSkipped.npos)
            continue;
        const size_t digit = kDigits.find(character);
        if (digit == kDigits.npos)
            return std::nullopt;
        bits = bits << 6 | uint32_t(digit);
        // A byte is taken from the top once eight bits are there: after two digits 12 bits are
        // held, 8 go out and 4 wait. Bits left at the end are dropped.
        if ((bitCount += 6) >= 8)
            bytes.push_back(uint8_t(bits >> (bitCount -= 8)));
    }
    return bytes;
}

std::optional<Bytes> decompress(std::span<const uint8_t> packed, size_t maxSize)
{
    // Adding 32 makes zlib detect the header type itself.
    constexpr int kEitherHeader = MAX_WBITS + 32;

    z_stream stream{.next_in = packed.data(), .avail_in = uInt(packed.size())};
    if (inflateInit2(&stream, kEitherHeader) != Z_OK)
        return std::nullopt;
    Bytes bytes;
    int status = Z_OK;
    // The size is checked between chunks, so output passes the limit by at most one chunk.
    while (status == Z_OK && bytes.size() <= maxSize) {
        uint8_t chunk[16384];
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.insert(bytes.end(), chunk, stream.next_out);
    }
    inflateEnd(&stream);
    // Truncated input never reaches Z_STREAM_END.
    if (status != Z_STREAM_END || bytes.size() > maxSize)
        return std::nullopt;
    return bytes;
}

} // namespace engine
