#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

#include <string>

namespace engine {

/// How a glyph is wanted, in design units.
struct GlyphStyle {
    float fontSize = 0;
    float pixelsPerUnit = 1;
    /// How far the shape is grown on every side.
    float spread = 0;
    float blurRadius = 0;
};

struct Glyph {
    /// Null for a character that draws nothing.
    RefPtr<Texture2D> texture;
    Rect texCoords;
    /// In design units from the pen on the baseline.
    Rect area;
};

/// A source of glyphs. Its measures are fractions of the font size.
class Font : public Ref {
public:
    /// A file is loaded once and kept. Null, with a log line, when it is missing or malformed.
    static Font* getOutlineFont(const std::string& file);
    static Font* getBitmapFont(const std::string& file);

    virtual float getLineHeight() const = 0;
    /// From the top of a line to its baseline.
    virtual float getAscent() const = 0;
    virtual float getAdvance(char32_t code) const = 0;
    virtual float getKerning(char32_t left, char32_t right) const = 0;

    /// The size that its glyphs were drawn for, in design units; 0 for a font that is drawn on demand, which alone
    /// can spread and blur them.
    virtual float getNaturalSize() const = 0;
    virtual Glyph getGlyph(char32_t code, const GlyphStyle& style) = 0;
};

} // namespace engine
