#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace assetc {

/// Writes what `cc::InputStream` reads. Values are big-endian unless the name says otherwise; one that does not fit
/// its field throws SourceError. Calls chain.
class ByteWriter {
public:
    ByteWriter& int8(std::int64_t value);
    ByteWriter& uint8(std::int64_t value);
    ByteWriter& boolean(bool value);
    ByteWriter& int16(std::int64_t value);
    ByteWriter& uint16(std::int64_t value);
    ByteWriter& int32(std::int64_t value);
    ByteWriter& uint32(std::int64_t value);
    ByteWriter& int64(std::int64_t value);
    ByteWriter& littleInt16(std::int64_t value);
    ByteWriter& littleInt32(std::int64_t value);
    ByteWriter& littleInt64(std::int64_t value);

    /// A count of decimal places, then a 32-bit mantissa: the fewest places that give the same float back.
    ByteWriter& decimal(double value);
    /// A list's or string's 16-bit length.
    ByteWriter& count(std::size_t value);
    ByteWriter& string(std::string_view text);
    ByteWriter& maskedString(std::string_view text, std::uint8_t mask);
    ByteWriter& array1Int16(const std::vector<int>& values);
    ByteWriter& array1Int32(const std::vector<int>& values);
    ByteWriter& array2Int16(const std::vector<std::vector<int>>& lists);
    ByteWriter& array2Int32(const std::vector<std::vector<int>>& lists);
    ByteWriter& raw(std::string_view bytes);

    const std::string& bytes() const { return _bytes; }
    std::size_t size() const { return _bytes.size(); }

private:
    std::string _bytes;
};

} // namespace assetc
