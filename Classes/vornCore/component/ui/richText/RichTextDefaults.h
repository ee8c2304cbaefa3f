#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Value.h"
#include "vornCore/component/ui/richText/RichTextKeys.h"

namespace cc {

/// The settings of a rich text, as a map with typed access. Part of `RichText`. Fonts and link styles apply to the
/// markup that is parsed afterwards.
class RichTextDefaults {
public:
    using Color3B = engine::Color3B;
    enum class WrapMode { PerWord, PerChar };

    /// "#rgb", "#rrggbb" or "#rrggbbaa"; any other length is white.
    static Color3B color3BWithString(const std::string& text);
    static std::string stringWithColor3B(Color3B color);
    static std::string stringWithColor4B(engine::Color4B color);

    RichTextDefaults();

    /// Takes over the keys that it knows.
    void setDefaults(const engine::ValueMap& defaults);
    const engine::ValueMap& getDefaults() const { return _defaults; }

    void setWrapMode(WrapMode mode);
    WrapMode getWrapMode() const { return WrapMode(get(rich::KEY_WRAP_MODE).asInt()); }
    /// Below every row, from the next layout on.
    void setVerticalSpace(float space) { _defaults[rich::KEY_VERTICAL_SPACE] = space; }
    float getVerticalSpace() const { return get(rich::KEY_VERTICAL_SPACE).asFloat(); }

    void setFontColor(const std::string& color) { set(rich::KEY_FONT_COLOR_STRING, color); }
    std::string getFontColor() const { return get(rich::KEY_FONT_COLOR_STRING).asString(); }
    Color3B getFontColor3B() const { return color3BWithString(getFontColor()); }
    void setFontSize(float size) { set(rich::KEY_FONT_SIZE, size); }
    float getFontSize() const { return get(rich::KEY_FONT_SIZE).asFloat(); }
    void setFontFace(const std::string& face) { set(rich::KEY_FONT_FACE, face); }
    std::string getFontFace() const { return get(rich::KEY_FONT_FACE).asString(); }

    // ---- Links. They have one line and one effect at most.

    void setAnchorFontColor(const std::string& color) { set(rich::KEY_ANCHOR_FONT_COLOR_STRING, color); }
    std::string getAnchorFontColor() const { return get(rich::KEY_ANCHOR_FONT_COLOR_STRING).asString(); }
    Color3B getAnchorFontColor3B() const { return color3BWithString(getAnchorFontColor()); }
    void setAnchorTextBold(bool enable) { set(rich::KEY_ANCHOR_TEXT_BOLD, enable); }
    bool isAnchorTextBoldEnabled() const { return get(rich::KEY_ANCHOR_TEXT_BOLD).asBool(); }
    void setAnchorTextItalic(bool enable) { set(rich::KEY_ANCHOR_TEXT_ITALIC, enable); }
    bool isAnchorTextItalicEnabled() const { return get(rich::KEY_ANCHOR_TEXT_ITALIC).asBool(); }

    void setAnchorTextDel(bool enable) { switchLine(rich::VALUE_TEXT_LINE_DEL, enable); }
    bool isAnchorTextDelEnabled() const { return hasLine(rich::VALUE_TEXT_LINE_DEL); }
    void setAnchorTextUnderline(bool enable) { switchLine(rich::VALUE_TEXT_LINE_UNDER, enable); }
    bool isAnchorTextUnderlineEnabled() const { return hasLine(rich::VALUE_TEXT_LINE_UNDER); }

    /// These three change nothing, not even the parameters, when the effect is already in that state.
    void setAnchorTextOutline(bool enable, Color3B color = Color3B::black(), int size = -1);
    void setAnchorTextShadow(bool enable, Color3B color = Color3B::black(), engine::Size offset = {2, -2},
                             int blurRadius = 0);
    void setAnchorTextGlow(bool enable, Color3B color = Color3B::black());

    bool isAnchorTextOutlineEnabled() const { return hasStyle(rich::VALUE_TEXT_STYLE_OUTLINE); }
    Color3B getAnchorTextOutlineColor3B() const { return getEffectColor(rich::KEY_ANCHOR_TEXT_OUTLINE_COLOR); }
    int getAnchorTextOutlineSize() const { return get(rich::KEY_ANCHOR_TEXT_OUTLINE_SIZE, -1).asInt(); }
    bool isAnchorTextShadowEnabled() const { return hasStyle(rich::VALUE_TEXT_STYLE_SHADOW); }
    Color3B getAnchorTextShadowColor3B() const { return getEffectColor(rich::KEY_ANCHOR_TEXT_SHADOW_COLOR); }
    engine::Size getAnchorTextShadowOffset() const;
    int getAnchorTextShadowBlurRadius() const { return get(rich::KEY_ANCHOR_TEXT_SHADOW_BLUR_RADIUS).asInt(); }
    bool isAnchorTextGlowEnabled() const { return hasStyle(rich::VALUE_TEXT_STYLE_GLOW); }
    Color3B getAnchorTextGlowColor3B() const { return getEffectColor(rich::KEY_ANCHOR_TEXT_GLOW_COLOR); }

protected:
    /// Whether the text has to be laid out again.
    bool _dirty = true;

private:
    engine::Value get(const char* key, const engine::Value& fallback = {}) const;
    void set(const char* key, engine::Value value);
    Color3B getEffectColor(const char* key) const;
    bool hasLine(const char* line) const { return get(rich::KEY_ANCHOR_TEXT_LINE) == line; }
    bool hasStyle(const char* style) const { return get(rich::KEY_ANCHOR_TEXT_STYLE) == style; }
    void switchLine(const char* line, bool enable);
    void switchStyle(const char* style, bool enable, const engine::ValueMap& parameters);

    engine::ValueMap _defaults;
};

} // namespace cc
