#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

/// The digest of RFC 1321. A checksum, and no protection against an attacker.
class MD5 {
public:
    MD5() { init(); }
    /// Hashes the whole text and finalizes.
    explicit MD5(const std::string& text);

    void init();
    /// Ignored after `finalize`.
    void update(const unsigned char* data, unsigned length);
    void update(const char* data, unsigned length) { update(reinterpret_cast<const unsigned char*>(data), length); }
    MD5& finalize();
    /// 32 lower-case digits; empty before `finalize`.
    std::string hexdigest() const;

private:
    void digestBlock();

    bool _finalized;
    std::array<uint8_t, 64> _block;
    uint64_t _bitCount;
    std::array<uint32_t, 4> _state;
};

std::ostream& operator<<(std::ostream& out, const MD5& md5);
