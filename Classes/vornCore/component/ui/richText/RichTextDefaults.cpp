/*
 * Keeps the settings of a rich text in one map, with typed access on top. Incoming maps are
 * filtered and converted by `kKeyTypes`, and a write through `set` raises `_dirty`, which RichText
 * clears when it lays out. Colours are stored as strings and parsed on reading. A link has one
 * entry for its line and one for its effect, so switching on a line or an effect replaces the one
 * before.
 */
#include "vornCore/component/ui/richText/RichTextDefaults.h"

#include "engine/core/Log.h"

#include <cstdio>

namespace cc {
namespace {

using namespace rich;
using engine::Color3B;
using engine::Value;
using enum Value::Type;

// The keys that setDefaults accepts, with the type that each is stored as; it ignores a key that
// is missing here.
constexpr std::pair<const char*, Value::Type> kKeyTypes[] = {
    {KEY_VERTICAL_SPACE, Real},
    {KEY_WRAP_MODE, Integer},
    {KEY_FONT_COLOR_STRING, String},
    {KEY_FONT_SIZE, Real},
    {KEY_FONT_FACE, String},
    {KEY_ANCHOR_FONT_COLOR_STRING, String},
    {KEY_ANCHOR_TEXT_BOLD, Boolean},
    {KEY_ANCHOR_TEXT_ITALIC, Boolean},
    {KEY_ANCHOR_TEXT_LINE, String},
    {KEY_ANCHOR_TEXT_STYLE, String},
    {KEY_ANCHOR_TEXT_OUTLINE_COLOR, String},
    {KEY_ANCHOR_TEXT_OUTLINE_SIZE, Integer},
    {KEY_ANCHOR_TEXT_SHADOW_COLOR, String},
    {KEY_ANCHOR_TEXT_SHADOW_OFFSET_WIDTH, Real},
    {KEY_ANCHOR_TEXT_SHADOW_OFFSET_HEIGHT, Real},
    {KEY_ANCHOR_TEXT_SHADOW_BLUR_RADIUS, Integer},
    {KEY_ANCHOR_TEXT_GLOW_COLOR, String},
};

Value converted(const Value& value, Value::Type type)
{
    switch (type) {
    case Boolean:
        return value.asBool();
    case Integer:
        return value.asInt();
    case Real:
        return value.asFloat();
    default:
        return value.asString();
    }
}

} // namespace

Color3B RichTextDefaults::color3BWithString(const std::string& text)
{
    // Doubles a hex digit: 8 becomes 0x88, so "#f80" reads as 255, 136, 0.
    constexpr int kDigitToByte = 0x11;
    unsigned r = 0, g = 0, b = 0;
    // The size of a literal counts its terminating zero, which here makes up for the leading "#":
    // 4, and 7 or 9 below.
    if (text.size() == std::size("rgb")) {
        std::sscanf(text.c_str(), "%*c%1x%1x%1x", &r, &g, &b);
        return Color3B(r * kDigitToByte, g * kDigitToByte, b * kDigitToByte);
    }
    if (text.size() != std::size("rrggbb") && text.size() != std::size("rrggbbaa"))
        return Color3B::white();
    // The first character is skipped, whatever it is, and an alpha is not read. A bad digit ends
    // the scan and leaves the remaining channels 0: "#12zz34" gives 18, 0, 0.
    std::sscanf(text.c_str(), "%*c%2x%2x%2x", &r, &g, &b);
    return Color3B(r, g, b);
}

std::string RichTextDefaults::stringWithColor3B(Color3B color)
{
    return engine::format("#%02x%02x%02x", color.r, color.g, color.b);
}

std::string RichTextDefaults::stringWithColor4B(engine::Color4B color)
{
    return stringWithColor3B(color.rgb()) + engine::format("%02x", color.a);
}

// The parameters of the effects have no entry at first; their getters supply a fallback.
RichTextDefaults::RichTextDefaults()
    : _defaults{
          {KEY_VERTICAL_SPACE, 0.0},
          {KEY_WRAP_MODE, int(WrapMode::PerWord)},
          {KEY_FONT_COLOR_STRING, "#ffffff"},
          {KEY_FONT_SIZE, 12.0},
          {KEY_FONT_FACE, "Verdana"},
          {KEY_ANCHOR_FONT_COLOR_STRING, "#0000FF"},
          {KEY_ANCHOR_TEXT_BOLD, false},
          {KEY_ANCHOR_TEXT_ITALIC, false},
          {KEY_ANCHOR_TEXT_LINE, VALUE_TEXT_LINE_NONE},
          {KEY_ANCHOR_TEXT_STYLE, VALUE_TEXT_STYLE_NONE},
      }
{
}

void RichTextDefaults::setDefaults(const engine::ValueMap& defaults)
{
    // Goes by the known keys, so settings that are not in the given map keep their value.
    for (const auto& [key, type] : kKeyTypes)
        if (const auto found = defaults.find(key); found != defaults.end())
            set(key, converted(found->second, type));
}

void RichTextDefaults::setWrapMode(WrapMode mode)
{
    if (mode != getWrapMode())
        set(KEY_WRAP_MODE, int(mode));
}

void RichTextDefaults::setAnchorTextOutline(bool enable, Color3B color, int size)
{
    switchStyle(VALUE_TEXT_STYLE_OUTLINE, enable,
                {{KEY_ANCHOR_TEXT_OUTLINE_COLOR, stringWithColor3B(color)}, {KEY_ANCHOR_TEXT_OUTLINE_SIZE, size}});
}

void RichTextDefaults::setAnchorTextShadow(bool enable, Color3B color, engine::Size offset, int blurRadius)
{
    switchStyle(VALUE_TEXT_STYLE_SHADOW, enable,
                {{KEY_ANCHOR_TEXT_SHADOW_COLOR, stringWithColor3B(color)},
                 {KEY_ANCHOR_TEXT_SHADOW_OFFSET_WIDTH, offset.width},
                 {KEY_ANCHOR_TEXT_SHADOW_OFFSET_HEIGHT, offset.height},
                 {KEY_ANCHOR_TEXT_SHADOW_BLUR_RADIUS, blurRadius}});
}

void RichTextDefaults::setAnchorTextGlow(bool enable, Color3B color)
{
    switchStyle(VALUE_TEXT_STYLE_GLOW, enable, {{KEY_ANCHOR_TEXT_GLOW_COLOR, stringWithColor3B(color)}});
}

engine::Size RichTextDefaults::getAnchorTextShadowOffset() const
{
    return {get(KEY_ANCHOR_TEXT_SHADOW_OFFSET_WIDTH, 2).asFloat(),
            get(KEY_ANCHOR_TEXT_SHADOW_OFFSET_HEIGHT, -2).asFloat()};
}

Value RichTextDefaults::get(const char* key, const Value& fallback) const
{
    const Value& value = engine::lookUp(_defaults, key);
    return value.isNull() ? fallback : value;
}

// setVerticalSpace writes to the map itself, so that call alone does not cause a layout.
void RichTextDefaults::set(const char* key, Value value)
{
    _defaults[key] = std::move(value);
    _dirty = true;
}

Color3B RichTextDefaults::getEffectColor(const char* key) const
{
    return color3BWithString(get(key, "#000").asString());
}

void RichTextDefaults::switchLine(const char* line, bool enable)
{
    // Switching off acts only on the line that is set: with the underline on,
    // setAnchorTextDel(false) leaves it alone.
    if (enable != hasLine(line))
        set(KEY_ANCHOR_TEXT_LINE, enable ? line : VALUE_TEXT_LINE_NONE);
}

void RichTextDefaults::switchStyle(const char* style, bool enable, const engine::ValueMap& parameters)
{
    // An effect that is on has to be switched off first to take new parameters.
    if (enable == hasStyle(style))
        return;
    set(KEY_ANCHOR_TEXT_STYLE, enable ? style : VALUE_TEXT_STYLE_NONE);
    // Goes through setDefaults for the conversion to the stored types. Switching off leaves the
    // old parameters in the map.
    if (enable)
        setDefaults(parameters);
}

} // namespace cc
