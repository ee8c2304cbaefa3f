#include "platform/util/MD5.h"

#include "engine/core/Log.h"

#include <bit>
#include <ostream>

namespace {

/// The whole part of 2^32 times |sin(i + 1)|.
constexpr uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
/// Step i of a round takes word (first + i * stride) mod 16.
constexpr struct {
    int first, stride;
} kWordOrder[4] = {{0, 1}, {1, 5}, {5, 3}, {0, 7}};

uint32_t mix(int round, uint32_t b, uint32_t c, uint32_t d)
{
    switch (round) {
    case 0:
        return (b & c) | (~b & d);
    case 1:
        return (b & d) | (c & ~d);
    case 2:
        return b ^ c ^ d;
    default:
        return c ^ (b | ~d);
    }
}

} // namespace

MD5::MD5(const std::string& text) : MD5()
{
    update(text.data(), unsigned(text.size()));
    finalize();
}

void MD5::init()
{
    _finalized = false;
    _bitCount = 0;
    _state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
}

void MD5::update(const unsigned char* data, unsigned length)
{
    for (unsigned i = 0; i < length && !_finalized; ++i) {
        const size_t place = _bitCount / 8 % _block.size();
        _block[place] = data[i];
        _bitCount += 8;
        if (place + 1 == _block.size())
            digestBlock();
    }
}

MD5& MD5::finalize()
{
    if (_finalized)
        return *this;
    const auto append = [this](uint8_t byte) { update(&byte, 1); };
    const uint64_t messageBits = _bitCount;
    append(0x80);
    while ((_bitCount / 8 + sizeof messageBits) % _block.size() != 0)
        append(0);
    for (int shift = 0; shift < 64; shift += 8)
        append(uint8_t(messageBits >> shift));
    _finalized = true;
    return *this;
}

void MD5::digestBlock()
{
    uint32_t words[16] = {};
    for (size_t i = 0; i < _block.size(); ++i)
        words[i / 4] |= uint32_t(_block[i]) << (i % 4 * 8);

    std::array<uint32_t, 4> working = _state;
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        const auto [a, b, c, d] = working;
        const uint32_t word = words[(kWordOrder[round].first + i * kWordOrder[round].stride) % 16];
        working = {d, b + std::rotl(a + mix(round, b, c, d) + kSines[i] + word, kShifts[round][i % 4]), b, c};
    }
    for (size_t i = 0; i < _state.size(); ++i)
        _state[i] += working[i];
}

std::string MD5::hexdigest() const
{
    std::string digits;
    for (size_t i = 0; _finalized && i < sizeof _state; ++i)
        digits += engine::format("%02x", _state[i / 4] >> (i % 4 * 8) & 0xff);
    return digits;
}

std::ostream& operator<<(std::ostream& out, const MD5& md5)
{
    return out << md5.hexdigest();
}
