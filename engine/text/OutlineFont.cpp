/*
 * Turns a font file into measures and glyph pictures through FreeType. Measures come from the
 * unscaled outlines as fractions of the font size, so they do not depend on a pixel size. getGlyph
 * picks a pixel size, looks in the shared GlyphAtlas and, on a miss, has rasterise draw the fill,
 * add the widened edge and blur the sum. The methods use the face unchecked, so a font has to come
 * from a parse that succeeded.
 */
#include "engine/text/OutlineFont.h"

#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Glyphs are drawn larger than they show, which keeps them sharp between pixels and in a label that swells.
constexpr float kOversampling = 2;
/// Sizes above this are drawn with less oversampling, or none.
constexpr float kOversampledUpTo = 128;
constexpr float kMaxPixelSize = 384;
constexpr float kMaxEffectPixels = 128;
constexpr float kFixedOne = 64; // FreeType's 26.6 numbers

/// Adds a bitmap to `image`, whose top left is at `topLeft` from the pen.
void cover(Image& image, glm::ivec2 topLeft, const FT_BitmapGlyphRec& glyph)
{
    // FreeType's top counts up from the baseline while image rows go down: top 10 with topLeft.y
    // 13 starts at row 3. The image must hold the whole bitmap, which rasterise ensures by joining
    // the bounds.
    const FT_Bitmap& bitmap = glyph.bitmap;
    for (int y = 0; y < int(bitmap.rows); ++y) {
        for (int x = 0; x < int(bitmap.width); ++x) {
            uint8_t& alpha = image.at(glyph.left - topLeft.x + x, topLeft.y - glyph.top + y).a;
            alpha = uint8_t(std::min(alpha + bitmap.buffer[y * bitmap.pitch + x], 255));
        }
    }
}

/// Averages the alpha along each row or each column.
void boxBlur(Image& image, int radius, bool alongRows)
{
    const int lines = alongRows ? image.height() : image.width(), length = alongRows ? image.width() : image.height();
    // Running totals keep the old values while the line is overwritten. A window that reaches past
    // an end still divides by its full length, so what lies outside counts as transparent.
    std::vector<int> sums(length + 1);
    for (int line = 0; line < lines; ++line) {
        const auto alpha = [&](int i) -> uint8_t& { return (alongRows ? image.at(i, line) : image.at(line, i)).a; };
        for (int i = 0; i < length; ++i)
            sums[i + 1] = sums[i] + alpha(i);
        for (int i = 0; i < length; ++i)
            alpha(i) =
                uint8_t((sums[std::min(i + radius + 1, length)] - sums[std::max(i - radius, 0)]) / (2 * radius + 1));
    }
}

// Two box blurs come close to a smooth falloff. Their radii add up to the whole: 5 becomes 2 and
// 3, so ink spreads 5 pixels at most and stays within the border that rasterise leaves.
void blur(Image& image, int radius)
{
    for (const int boxRadius : {radius / 2, radius - radius / 2}) {
        boxBlur(image, boxRadius, true);
        boxBlur(image, boxRadius, false);
    }
}

using GlyphBitmap = std::unique_ptr<FT_BitmapGlyphRec, void (*)(FT_BitmapGlyph)>;

/// The glyph in `slot`; with a radius, what a round pen covers going along its edges. Null on failure.
GlyphBitmap renderGlyph(FT_GlyphSlot slot, float penRadius)
{
    FT_Glyph glyph = nullptr;
    FT_Stroker stroker = nullptr;
    // FT_Get_Glyph copies the slot's outline, so the same slot can serve a second call with
    // another radius.
    bool failed = FT_Get_Glyph(slot, &glyph);
    if (!failed && penRadius > 0 && !FT_Stroker_New(slot->library, &stroker)) {
        FT_Stroker_Set(stroker, FT_Fixed(penRadius * kFixedOne), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        failed = FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
    }
    failed = failed || FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);

    // Takes ownership even after a failure, so that a half-made glyph is freed. `failed` is tested
    // first below because such a glyph may not be a bitmap yet.
    GlyphBitmap bitmap(reinterpret_cast<FT_BitmapGlyph>(glyph),
                       [](FT_BitmapGlyph done) { FT_Done_Glyph(reinterpret_cast<FT_Glyph>(done)); });
    if (failed || bitmap->bitmap.width == 0 || std::max(bitmap->bitmap.width, bitmap->bitmap.rows) > GlyphAtlas::kSide)
        bitmap.reset();
    return bitmap;
}

Rect boundsOf(const FT_BitmapGlyphRec& glyph)
{
    return Rect(glyph.left, glyph.top - int(glyph.bitmap.rows), glyph.bitmap.width, glyph.bitmap.rows);
}

} // namespace

RefPtr<Font> OutlineFont::parse(std::vector<uint8_t> file)
{
    const auto font = makeRef<OutlineFont>();
    // FreeType reads the face from this buffer without copying it, so the font must own the bytes
    // before the face is opened.
    font->_file = std::move(file);
    if (FT_Init_FreeType(&font->_library) ||
        FT_New_Memory_Face(font->_library, font->_file.data(), FT_Long(font->_file.size()), 0, &font->_face) ||
        !FT_IS_SCALABLE(font->_face) || font->_face->units_per_EM == 0)
        return nullptr;
    return font;
}

OutlineFont::~OutlineFont()
{
    // Closes the face along with the library, before the _file member that the face reads from is
    // destroyed.
    FT_Done_FreeType(_library);
}

float OutlineFont::getLineHeight() const
{
    // The descender is negative below the baseline: 800 and -200 in an em of 1000 give 1.
    return float(_face->ascender - _face->descender) / _face->units_per_EM;
}

float OutlineFont::getAscent() const
{
    return float(_face->ascender) / _face->units_per_EM;
}

float OutlineFont::getAdvance(char32_t code) const
{
    // A new entry starts at 0 and keeps that if FreeType fails, so a failure is not tried again.
    const auto [entry, isNew] = _advances.try_emplace(code);
    FT_Fixed advance = 0;
    if (isNew && !FT_Get_Advance(_face, FT_Get_Char_Index(_face, code), FT_LOAD_NO_SCALE, &advance))
        entry->second = float(advance) / _face->units_per_EM;
    return entry->second;
}

float OutlineFont::getKerning(char32_t left, char32_t right) const
{
    FT_Vector kerning{};
    if (FT_HAS_KERNING(_face))
        FT_Get_Kerning(_face, FT_Get_Char_Index(_face, left), FT_Get_Char_Index(_face, right), FT_KERNING_UNSCALED,
                       &kerning);
    return float(kerning.x) / _face->units_per_EM;
}

Glyph OutlineFont::getGlyph(char32_t code, const GlyphStyle& style)
{
    const float shown = style.fontSize * style.pixelsPerUnit;
    // A size of 40 becomes 80, 100 becomes 128 and 200 stays 200.
    const float wanted = std::min(shown * kOversampling, std::max(shown, kOversampledUpTo));
    const int size = int(std::clamp(std::round(wanted), 1.f, kMaxPixelSize));
    // Picture pixels for one design unit. Font size 20 at 2 pixels per unit is drawn at 80, so the
    // scale is 4 and a spread of 1.5 becomes 6 pixels.
    const float scale = size / style.fontSize;
    const float spread = std::clamp(style.spread * scale, 0.f, kMaxEffectPixels);
    const int blurRadius = int(std::ceil(std::clamp(style.blurRadius * scale, 0.f, kMaxEffectPixels)));

    GlyphAtlas& atlas = GlyphAtlas::getInstance();
    const GlyphAtlas::Key key{this, code, size, spread, blurRadius};
    const GlyphAtlas::Entry* entry = atlas.find(key);
    if (!entry) {
        const auto [picture, topLeft] = rasterise(code, size, spread, blurRadius);
        entry = &atlas.add(key, picture, topLeft);
    }
    return {entry->texture, entry->texCoords, {entry->area.origin / scale, entry->area.size / scale}};
}

std::pair<Image, Vec2> OutlineFont::rasterise(char32_t code, int size, float spread, int blurRadius)
{
    if (FT_Set_Pixel_Sizes(_face, 0, size) || FT_Load_Char(_face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};
    const GlyphBitmap fill = renderGlyph(_face->glyph, 0);
    if (!fill)
        return {};
    const GlyphBitmap edge = spread > 0 ? renderGlyph(_face->glyph, spread) : GlyphBitmap(nullptr, nullptr);

    const Rect bounds = edge ? boundsOf(*fill).unitedWith(boundsOf(*edge)) : boundsOf(*fill);
    const int border = blurRadius + 1;
    const glm::ivec2 topLeft(bounds.getMinX() - border, bounds.getMaxY() + border);
    Image picture(int(bounds.size.width) + 2 * border, int(bounds.size.height) + 2 * border);
    cover(picture, topLeft, *fill);
    if (edge)
        cover(picture, topLeft, *edge);
    if (blurRadius > 0)
        blur(picture, blurRadius);
    // Colour equal to alpha is white in premultiplied form.
    for (Color4B& pixel : picture.pixels())
        pixel.r = pixel.g = pixel.b = pixel.a;
    return {std::move(picture), topLeft};
}

} // namespace engine
