/*
 * Turns a text description, one record per line, into a font whose glyphs are cut from ready-made
 * pictures. `parse` feeds each line to `read`, which fills the tables, and a single bad record
 * rejects the whole font. Characters use the base and the pages read so far, so the `common` and
 * `page` lines must come before them. Measures are kept in pixels, and the getters divide by
 * `_size` when asked.
 */
#include "engine/text/BitmapFont.h"

#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace engine {

/// One line of the description. Asking for a number that is absent or malformed makes it invalid.
class BitmapFont::Record {
public:
    // Splits a line such as `char id=65 x=10` into the kind `char` and the pairs id 65 and x 10.
    // `std::quoted` also takes a value in quotation marks, spaces included. A repeated key keeps
    // its last value.
    explicit Record(const std::string& line)
    {
        std::istringstream stream(line);
        stream >> _kind;
        for (std::string key; std::getline(stream >> std::ws, key, '=');)
            stream >> std::quoted(_values[key]);
    }

    const std::string& kind() const { return _kind; }
    bool isValid() const { return _valid; }
    bool has(const std::string& key) const { return _values.contains(key); }
    // Adds an empty value for an absent key, after which `has` finds it, so ask `has` first.
    const std::string& text(const std::string& key) { return _values[key]; }

    template <class Number = float>
    Number number(const std::string& key)
    {
        const std::string& digits = text(key);
        Number value = 0;
        // The empty string of an absent key fails in `from_chars`. That function does accept `inf`
        // and `nan`, which the next line turns down.
        _valid &= std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc();
        _valid &= std::isfinite(value);
        return value;
    }

private:
    std::string _kind;
    std::map<std::string, std::string> _values;
    bool _valid = true;
};

RefPtr<Font> BitmapFont::parse(std::string_view description, const std::string& file)
{
    const auto font = makeRef<BitmapFont>();
    std::istringstream lines{std::string(description)};
    for (std::string line; std::getline(lines, line);) {
        Record record(line);
        if (!font->read(record, file) || !record.isValid())
            return nullptr;
    }
    // The defaults of 0 fail here, which catches a description without an `info` or `common` line.
    // The getters divide by `_size`, so it must be above 0.
    if (font->_size <= 0 || font->_pixelsPerUnit <= 0 || font->_lineHeight <= 0 || font->_characters.empty())
        return nullptr;

    if (font->_pixelsPerUnit > 1) {
        for (const auto& [id, page] : font->_pages)
            page->requestMipmaps();
    }
    return font;
}

bool BitmapFont::read(Record& record, const std::string& file)
{
    if (record.kind() == "info") {
        // A negative size counts by its magnitude: -32 reads as 32.
        _size = std::abs(record.number("size"));
        _pixelsPerUnit = record.has("scale") ? record.number("scale") : 1;
    } else if (record.kind() == "common") {
        _lineHeight = record.number("lineHeight");
        _base = record.number("base");
    } else if (record.kind() == "page") {
        Texture2D* page = TextureCache::getInstance().addImage(pathBeside(file, record.text("file")));
        _pages[record.number<int>("id")] = page;
        return page;
    } else if (record.kind() == "char") {
        return readCharacter(record);
    } else if (record.kind() == "kerning") {
        _kerning[{record.number<int>("first"), record.number<int>("second")}] = record.number("amount");
    }
    return true;
}

bool BitmapFont::readCharacter(Record& record)
{
    const auto page = _pages.find(record.has("page") ? record.number<int>("page") : 0);
    if (page == _pages.end())
        return false;
    const Vec2 pageSize = page->second->getContentSizeInPixels().toVec2();
    const Rect rect(record.number("x"), record.number("y"), record.number("width"), record.number("height"));
    // The file measures downwards from the top of the line, a glyph upwards from the baseline.
    // With a base of 26, an offset of 6 and a height of 20 the bottom lies at 0, on the baseline;
    // a height of 25 reaches 5 below it.
    const Vec2 bottomLeft(record.number("xoffset"), _base - record.number("yoffset") - rect.size.height);

    // An empty rectangle, as a space may have, keeps its advance but gets no texture.
    const Glyph glyph{rect.isEmpty() ? nullptr : page->second.get(),
                      {rect.origin / pageSize, Size(rect.size.toVec2() / pageSize)},
                      {bottomLeft, rect.size}};
    _characters[record.number<int>("id")] = {glyph, record.number("xadvance")};
    return page->second->containsPixels(rect);
}

// An advance of 16 pixels at size 32 gives 0.5, half the font size.
float BitmapFont::getAdvance(char32_t code) const
{
    const auto found = _characters.find(code);
    return found == _characters.end() ? 0 : found->second.advance / _size;
}

float BitmapFont::getKerning(char32_t left, char32_t right) const
{
    const auto found = _kerning.find({left, right});
    return found == _kerning.end() ? 0 : found->second / _size;
}

// Scales a copy of the stored glyph: at font size 16, a font made at 32 has its areas halved.
// Spread, blur and pixel scale in `style` have no effect, and an unknown character gives a glyph
// without a texture.
Glyph BitmapFont::getGlyph(char32_t code, const GlyphStyle& style)
{
    const auto found = _characters.find(code);
    if (found == _characters.end())
        return {};
    Glyph glyph = found->second.glyph;
    const float scale = style.fontSize / _size;
    glyph.area = {glyph.area.origin * scale, glyph.area.size * scale};
    return glyph;
}

} // namespace engine
