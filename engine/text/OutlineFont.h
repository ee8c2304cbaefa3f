#pragma once

#include "engine/text/Font.h"

#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// A scalable font. Glyphs are not hinted, so a text measures the same at every pixel scale.
class OutlineFont : public Font {
public:
    /// Null when `file` holds no scalable font.
    static RefPtr<Font> parse(std::vector<uint8_t> file);
    ~OutlineFont() override;

    float getLineHeight() const override;
    float getAscent() const override;
    float getAdvance(char32_t code) const override;
    float getKerning(char32_t left, char32_t right) const override;
    float getNaturalSize() const override { return 0; }
    Glyph getGlyph(char32_t code, const GlyphStyle& style) override;

private:
    /// White with the coverage as alpha and a transparent border, and its top left from the pen. Measures are pixels.
    std::pair<Image, Vec2> rasterise(char32_t code, int size, float spread, int blurRadius);

    std::vector<uint8_t> _file;
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    mutable std::unordered_map<char32_t, float> _advances;
};

} // namespace engine
