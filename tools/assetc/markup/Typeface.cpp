/*
 * Text becomes SVG in one loop: each letter's outline is loaded in the font's own units and handed
 * to FreeType's decomposer, which calls back into a Pen that scales the points and appends path
 * commands. The Pen also carries the x position from letter to letter. The line metrics come from
 * the same face, divided by its units per em.
 */
#include "tools/assetc/markup/Typeface.h"

#include "tools/assetc/core/SourceError.h"
#include "tools/assetc/markup/Scope.h"

#include <ft2build.h>
#include <pugixml.hpp>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace assetc {
namespace {

struct Pen {
    double scale;
    double x;
    std::string path;

    static int draw(void* self, char command, std::initializer_list<const FT_Vector*> points)
    {
        Pen& pen = *static_cast<Pen*>(self);
        // FreeType opens each contour with a move but reports no end, so the next move closes the
        // contour before it and outline() closes the last.
        if (command == 'M' && !pen.path.empty())
            pen.path += 'Z';
        pen.path += command;
        // Fonts count y upwards and SVG downwards, hence the minus.
        for (const FT_Vector* point : points)
            pen.path += formatNumber(pen.x + point->x * pen.scale) + ' ' + formatNumber(-point->y * pen.scale) + ' ';
        return 0;
    }
};

using Point = const FT_Vector*;
constexpr FT_Outline_Funcs kStrokes = {
    .move_to = [](Point to, void* pen) { return Pen::draw(pen, 'M', {to}); },
    .line_to = [](Point to, void* pen) { return Pen::draw(pen, 'L', {to}); },
    .conic_to =
        [](Point via, Point to, void* pen) {
            return Pen::draw(pen, 'Q', {via, to});
        },
    .cubic_to =
        [](Point first, Point second, Point to, void* pen) {
            return Pen::draw(pen, 'C', {first, second, to});
        },
};

} // namespace

Typeface::Typeface(std::string fontFile) : _fontFile(std::move(fontFile))
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0)
        _library.reset(library, FT_Done_FreeType);
    // FreeType reads the font straight from this buffer without copying it, so _fontFile has to
    // outlive the face and stay unchanged.
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(_fontFile.data()), _fontFile.size(), 0, &face))
        throw SourceError("the typeface cannot be read");
    _face.reset(face, FT_Done_Face);
}

Typeface::Outline Typeface::outline(std::u32string_view text, double size, double spacing, double left) const
{
    Pen pen{size / _face->units_per_EM, left};
    for (const char32_t letter : text) {
        const FT_UInt glyph = FT_Get_Char_Index(_face.get(), letter);
        if (glyph == 0 || FT_Load_Glyph(_face.get(), glyph, FT_LOAD_NO_SCALE) != 0)
            throw SourceError("the typeface lacks character " + std::to_string(letter));
        FT_Outline_Decompose(&_face->glyph->outline, &kStrokes, &pen);
        pen.x += _face->glyph->advance.x * pen.scale + spacing;
    }
    // The spacing after the last letter is taken off again. At size 20 with 1000 units per em, two
    // letters 500 units wide with spacing 1 advance by 11 + 11 - 1 = 21.
    return {pen.path.empty() ? "" : pen.path + 'Z', pen.x - left - spacing};
}

double Typeface::ascent(double size) const
{
    return size * _face->ascender / _face->units_per_EM;
}

double Typeface::lineHeight(double size) const
{
    return size * _face->height / _face->units_per_EM;
}

std::u32string decodeUtf8(const std::string& text)
{
    // The wide characters are taken over one to one, which counts on a wchar_t that holds a whole
    // code point.
    const std::wstring wide = pugi::as_wide(text);
    return {wide.begin(), wide.end()};
}

} // namespace assetc
