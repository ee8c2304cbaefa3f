#pragma once

#include "engine/text/Font.h"

#include <map>
#include <string_view>
#include <unordered_map>

namespace engine {

/// A font of ready-made pictures. The format is in docs/sheets-and-fonts.md.
class BitmapFont : public Font {
public:
    /// Null when the description is malformed or a picture is missing. Pictures lie beside `file`.
    static RefPtr<Font> parse(std::string_view description, const std::string& file);

    float getLineHeight() const override { return _lineHeight / _size; }
    float getAscent() const override { return _base / _size; }
    float getAdvance(char32_t code) const override;
    float getKerning(char32_t left, char32_t right) const override;
    float getNaturalSize() const override { return _size / _pixelsPerUnit; }
    Glyph getGlyph(char32_t code, const GlyphStyle& style) override;

private:
    class Record;
    /// In pixels.
    struct Character {
        Glyph glyph;
        float advance;
    };

    bool read(Record& record, const std::string& file);
    bool readCharacter(Record& record);

    float _size = 0;
    float _pixelsPerUnit = 1;
    float _lineHeight = 0;
    float _base = 0;
    std::map<int, RefPtr<Texture2D>> _pages;
    std::unordered_map<char32_t, Character> _characters;
    std::map<std::pair<char32_t, char32_t>, float> _kerning;
};

} // namespace engine
