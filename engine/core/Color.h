/*
 * Holds colours as bytes or as floats, with the blend factors that decide how a drawn colour mixes
 * with what is already there. Packed ARGB words unpack into the byte types. Color4F spreads those
 * bytes over 0 to 1, and its toBytes() leads back by clamping and rounding, so a byte survives the
 * round trip.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A tint. Starts white, which changes nothing.
struct Color3B {
    uint8_t r = 255, g = 255, b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(int r, int g, int b) : r(uint8_t(r)), g(uint8_t(g)), b(uint8_t(b)) {}
    // Needs no masks, because the constructor's cast to uint8_t keeps the low eight bits:
    // 0xFF336699 >> 16 is 0xFF33, which becomes 0x33.
    static constexpr Color3B fromARGB(uint32_t argb) { return {int(argb >> 16), int(argb >> 8), int(argb)}; }
    static constexpr Color3B white() { return {}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
    bool operator==(const Color3B&) const = default;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(int r, int g, int b, int a) : r(uint8_t(r)), g(uint8_t(g)), b(uint8_t(b)), a(uint8_t(a)) {}
    constexpr explicit Color4B(Color3B color, int alpha = 255) : Color4B(color.r, color.g, color.b, alpha) {}
    static constexpr Color4B fromARGB(uint32_t argb) { return Color4B(Color3B::fromARGB(argb), int(argb >> 24)); }
    constexpr Color3B rgb() const { return {r, g, b}; }
    bool operator==(const Color4B&) const = default;
};

/// Channels from 0 to 1.
struct Color4F {
    // Starts as transparent black, unlike the byte types, which start as opaque white.
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color4F() = default;
    constexpr Color4F(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color4F(Color4B c) : Color4F(c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f) {}
    /// Clamps each channel.
    constexpr Color4B toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }
    bool operator==(const Color4F&) const = default;

private:
    static constexpr int toByte(float channel)
    {
        // Adding .5 rounds to nearest: 0.5 gives 127.5 + .5 = 128. A NaN fails both comparisons
        // and becomes 0.
        return channel >= 1 ? 255 : channel > 0 ? int(channel * 255 + .5f) : 0;
    }
};

/// The product of two channels, where 255 stands for 1.
constexpr uint8_t multiplyChannels(uint8_t a, uint8_t b)
{
    // The product is computed as int, so it can't overflow. Division truncates: 128 and 128 give
    // 64, while 255 leaves the other channel unchanged.
    return uint8_t(a * b / 255);
}

/// The values are GL's, which is also how data files store them.
enum class BlendFactor : uint32_t {
    Zero = 0,
    One = 1,
    SrcColor = 0x300,
    OneMinusSrcColor = 0x301,
    SrcAlpha = 0x302,
    OneMinusSrcAlpha = 0x303,
    DstAlpha = 0x304,
    OneMinusDstAlpha = 0x305,
    DstColor = 0x306,
    OneMinusDstColor = 0x307,
    SrcAlphaSaturate = 0x308,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    static constexpr BlendFunc premultiplied() { return {}; }
    // For colours not yet multiplied by their alpha; the blend does it through SrcAlpha.
    static constexpr BlendFunc straightAlpha() { return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}; }
    static constexpr BlendFunc additive() { return {BlendFactor::SrcAlpha, BlendFactor::One}; }
    static constexpr BlendFunc opaque() { return {BlendFactor::One, BlendFactor::Zero}; }
    bool operator==(const BlendFunc&) const = default;
};

} // namespace engine
