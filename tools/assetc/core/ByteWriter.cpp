#include "tools/assetc/core/ByteWriter.h"

#include "tools/assetc/core/SourceError.h"

#include <cmath>
#include <limits>
#include <utility>

namespace assetc {
namespace {

constexpr int kMaxDecimalPlaces = 9;

template <typename Field>
std::string bigEndian(std::int64_t value)
{
    if (!std::in_range<Field>(value))
        throw SourceError(std::to_string(value) + " does not fit in " + std::to_string(sizeof(Field) * 8) + " bits");
    std::string bytes;
    for (int shift = (sizeof(Field) - 1) * 8; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>(value >> shift));
    return bytes;
}

template <typename Field>
std::string littleEndian(std::int64_t value)
{
    const std::string bytes = bigEndian<Field>(value);
    return {bytes.rbegin(), bytes.rend()};
}

template <typename Item, typename Write>
ByteWriter& writeList(ByteWriter& out, const std::vector<Item>& items, Write write)
{
    out.count(items.size());
    for (const Item& item : items)
        (out.*write)(item);
    return out;
}

bool fitsMantissa(double value)
{
    return std::abs(value) <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

// clang-format off
ByteWriter& ByteWriter::int8(std::int64_t value)        { return raw(bigEndian<std::int8_t>(value)); }
ByteWriter& ByteWriter::uint8(std::int64_t value)       { return raw(bigEndian<std::uint8_t>(value)); }
ByteWriter& ByteWriter::boolean(bool value)             { return uint8(value ? 1 : 0); }
ByteWriter& ByteWriter::int16(std::int64_t value)       { return raw(bigEndian<std::int16_t>(value)); }
ByteWriter& ByteWriter::uint16(std::int64_t value)      { return raw(bigEndian<std::uint16_t>(value)); }
ByteWriter& ByteWriter::int32(std::int64_t value)       { return raw(bigEndian<std::int32_t>(value)); }
ByteWriter& ByteWriter::uint32(std::int64_t value)      { return raw(bigEndian<std::uint32_t>(value)); }
ByteWriter& ByteWriter::int64(std::int64_t value)       { return raw(bigEndian<std::int64_t>(value)); }
ByteWriter& ByteWriter::littleInt16(std::int64_t value) { return raw(littleEndian<std::int16_t>(value)); }
ByteWriter& ByteWriter::littleInt32(std::int64_t value) { return raw(littleEndian<std::int32_t>(value)); }
ByteWriter& ByteWriter::littleInt64(std::int64_t value) { return raw(littleEndian<std::int64_t>(value)); }
ByteWriter& ByteWriter::count(std::size_t value)        { return int16(static_cast<std::int64_t>(value)); }
ByteWriter& ByteWriter::string(std::string_view text)   { return count(text.size()).raw(text); }
// clang-format on

ByteWriter& ByteWriter::decimal(double value)
{
    if (!fitsMantissa(value))
        throw SourceError(std::to_string(value) + " does not fit in a decimal");
    int places = 0;
    double scale = 1;
    const auto isExact = [&] {
        return static_cast<float>(std::round(value * scale) / scale) == static_cast<float>(value);
    };
    for (; places < kMaxDecimalPlaces && !isExact() && fitsMantissa(value * scale * 10); ++places)
        scale *= 10;
    return uint8(places).int32(std::llround(value * scale));
}

ByteWriter& ByteWriter::maskedString(std::string_view text, std::uint8_t mask)
{
    count(text.size()).uint8(0).uint8(mask);
    for (const char byte : text)
        uint8(static_cast<std::uint8_t>(byte) ^ mask);
    return *this;
}

ByteWriter& ByteWriter::array1Int16(const std::vector<int>& values)
{
    return writeList(*this, values, &ByteWriter::int16);
}

ByteWriter& ByteWriter::array1Int32(const std::vector<int>& values)
{
    return writeList(*this, values, &ByteWriter::int32);
}

ByteWriter& ByteWriter::array2Int16(const std::vector<std::vector<int>>& lists)
{
    return writeList(*this, lists, &ByteWriter::array1Int16);
}

ByteWriter& ByteWriter::array2Int32(const std::vector<std::vector<int>>& lists)
{
    return writeList(*this, lists, &ByteWriter::array1Int32);
}

ByteWriter& ByteWriter::raw(std::string_view bytes)
{
    _bytes.append(bytes);
    return *this;
}

} // namespace assetc
