/*
 * Decodes numbers, strings and counts from a byte span through one cursor. The reads get their
 * bytes from take, which hands out the full amount or fails the stream, so a short read never
 * yields part of a value. Counts pass through checkCount before they are used as lengths.
 */
#include "vornCore/component/data/InputStream.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <algorithm>
#include <cmath>

namespace cc {

InputStream::InputStream(const std::string& path)
    : _file(engine::FileUtils::getInstance().getDataFromFile(path)), _bytes(_file)
{
}

InputStream::InputStream(const void* bytes, size_t length) : _bytes(static_cast<const uint8_t*>(bytes), length) {}

void InputStream::Skip(int64_t count)
{
    // At position 4 of 10 bytes, counts from -4 to 6 are allowed.
    if (count < -int64_t(_cursor) || count > int64_t(remaining()))
        fail();
    else
        _cursor += size_t(count);
}

float InputStream::ReadJFloat()
{
    // Read in its own statement because the places come first in the data. Places 2 and mantissa
    // 314 give 3.14.
    const int places = ReadUInt8();
    return float(ReadJInt32()) / float(std::pow(10.0, places));
}

std::string InputStream::ReadStringUTF8()
{
    const auto text = take(readCount());
    return {text.begin(), text.end()};
}

std::string InputStream::ReadEncryptStringUTF8()
{
    // The length leaves out the two bytes that follow it: 00 02 00 20 61 62 reads as "AB".
    const size_t length = readCount();
    Skip(1);
    const uint8_t mask = ReadUInt8();
    std::string text;
    for (const uint8_t byte : take(length))
        text += char(byte ^ mask);
    return text;
}

void InputStream::read(void* destination, size_t count)
{
    auto* first = static_cast<uint8_t*>(destination);
    // When too few bytes are left, take gives none and the whole destination is zeroed.
    std::fill(std::ranges::copy(take(count), first).out, first + count, 0);
}

std::span<const uint8_t> InputStream::take(size_t count)
{
    if (count > remaining()) {
        fail();
        return {};
    }
    _cursor += count;
    return _bytes.subspan(_cursor - count, count);
}

size_t InputStream::checkCount(int64_t count, size_t bytesEach)
{
    // Divides instead of multiplying, which could overflow: with 100 bytes left at 8 each, 12
    // passes and 13 fails.
    if (count < 0 || (bytesEach > 0 && uint64_t(count) > remaining() / bytesEach))
        fail();
    return _failed ? 0 : size_t(count);
}

int InputStream::readCountOrNone()
{
    // Raised to 0 first, because checkCount would fail the stream on a negative count.
    return int(checkCount(std::max<int>(ReadJInt16(), 0)));
}

uint64_t InputStream::readBigEndian(size_t width)
{
    uint64_t value = 0;
    for (const uint8_t byte : take(width))
        value = value << 8 | byte;
    return value;
}

uint64_t InputStream::readLittleEndian(size_t width)
{
    uint64_t value = 0;
    const auto bytes = take(width);
    // Walks backwards so that the last byte becomes the highest: 01 02 gives 0x0201.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | *byte;
    return value;
}

void logLoadFailure(const std::string& path)
{
    engine::log("LoadFile :%s Failed!", path.c_str());
}

} // namespace cc
