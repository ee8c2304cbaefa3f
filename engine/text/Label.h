#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

#include <optional>

namespace engine {

/// UTF-8 text in an outline or a bitmap font, anchored at its centre. Its content size always fits the text as it is
/// now. The node's colour and opacity tint the text and its effects alike.
class Label : public Node {
public:
    /// The font of every "system" label.
    static constexpr const char* kSystemFontFile = "fonts/default.ttf";

    /// Shows nothing until it has a font.
    static Label* create();
    /// Null when the font is missing or malformed.
    static Label* createWithOutlineFont(const std::string& text, const std::string& fontFile, float fontSize);
    /// At the font's own size. Null when the font is missing or malformed.
    static Label* createWithBitmapFont(const std::string& text, const std::string& fontFile);
    /// Never null.
    static Label* createWithSystemFont(const std::string& text, float fontSize);

    Label();

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    int getLineCount() const { return int(_layout.lines.size()); }

    /// These keep the present font when the new one cannot be loaded, and the font size in any case.
    bool setOutlineFont(const std::string& fontFile) { return setFont(Font::getOutlineFont(fontFile)); }
    bool setBitmapFont(const std::string& fontFile) { return setFont(Font::getBitmapFont(fontFile)); }
    Font* getFont() const { return _font.get(); }
    void setFontSize(float size) { setFormat(&TextFormat::fontSize, size); }
    float getFontSize() const { return _format.fontSize; }

    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);
    void setHorizontalAlignment(TextHAlignment alignment) { setFormat(&TextFormat::hAlignment, alignment); }
    void setVerticalAlignment(TextVAlignment alignment) { setFormat(&TextFormat::vAlignment, alignment); }
    /// Fixes the content size, and wraps and aligns the text within it. A side of 0 follows the text.
    void setDimensions(Size dimensions) { setFormat(&TextFormat::dimensions, dimensions); }
    /// Wraps at this width, while the content size still follows the text. 0 for no wrapping.
    void setMaxLineWidth(float width) { setFormat(&TextFormat::maxLineWidth, width); }
    void enableWrap(bool wrap) { setFormat(&TextFormat::wrap, wrap); }
    void setAdditionalKerning(float spacing) { setFormat(&TextFormat::letterSpacing, spacing); }
    void setLineSpacing(float spacing) { setFormat(&TextFormat::lineSpacing, spacing); }
    const TextFormat& getFormat() const { return _format; }

    /// What is drawn besides the bare glyphs. Bitmap fonts have no bold, outline, glow or blur.
    struct Style {
        struct Outline {
            Color4B color;
            float width;
        };
        struct Shadow {
            Color4B color;
            Vec2 offset;
            float blurRadius;
        };

        Color4B textColor{255, 255, 255, 255};
        bool bold = false;
        bool italics = false;
        bool underline = false;
        bool strikethrough = false;
        std::optional<Outline> outline;
        std::optional<Shadow> shadow;
        std::optional<Color4B> glow;
    };
    void setStyle(const Style& style);
    const Style& getStyle() const { return _style; }

    void setTextColor(Color4B color) { restyle(&Style::textColor, color); }
    Color4B getTextColor() const { return _style.textColor; }
    void enableBold() { restyle(&Style::bold, true); }
    void enableItalics() { restyle(&Style::italics, true); }
    void enableUnderline() { restyle(&Style::underline, true); }
    void enableStrikethrough() { restyle(&Style::strikethrough, true); }
    void enableGlow(Color4B color) { restyle(&Style::glow, color); }
    /// The content size grows by `width` on every side.
    void enableOutline(Color4B color, float width) { restyle(&Style::outline, Style::Outline{color, width}); }
    void enableShadow(Color4B color, Vec2 offset = {2, -2}, float blurRadius = 0)
    {
        restyle(&Style::shadow, Style::Shadow{color, offset, blurRadius});
    }

    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    /// Consecutive quads of one texture.
    struct Run {
        RefPtr<Texture2D> texture;
        std::vector<Quad> quads;
    };

    template <class T>
    void setFormat(T TextFormat::*field, T value)
    {
        if (_format.*field == value)
            return;
        _format.*field = value;
        layOut();
    }
    template <class T, class V>
    void restyle(T Style::*field, const V& value)
    {
        Style style = _style;
        style.*field = value;
        setStyle(style);
    }

    static Label* createWithFont(const std::string& text, Font* font, float fontSize);
    bool setFont(Font* font);
    bool hasEffects() const;
    float getOutlineWidth() const;
    void layOut();
    /// Generous bounds of what is drawn, which may overflow the content box.
    Rect getReach() const;
    void buildRuns();
    void addLayer(const GlyphStyle& glyphStyle, Color4B color, Vec2 offset);
    void addRules(float height);
    void addQuad(Texture2D* texture, const Quad& quad);

    std::string _text;
    RefPtr<Font> _font;
    TextFormat _format;
    Style _style;
    BlendFunc _blend;
    TextLayout _layout;

    std::vector<Run> _runs;
    float _runsPixelsPerUnit = 0; ///< 0 when the runs are out of date
    Color4B _runsTint;
};

} // namespace engine
