/*
 * Draws each glyph of a font as a picture, packs them on a page of their own and describes them in
 * a text file of metrics. Glyph markup is in units, while the metrics are whole pixels. Packing
 * must come before the description, because it fills in the places on the page that the "char"
 * lines quote.
 */
#include "tools/assetc/art/Font.h"

#include "tools/assetc/art/Picture.h"
#include "tools/assetc/core/Files.h"
#include "tools/assetc/core/Step.h"
#include "tools/assetc/markup/Typeface.h"

#include <cmath>
#include <deque>
#include <sstream>

namespace assetc {

void compileFont(Step& step, const Element& font, const Element& defs, const Typeface& typeface, double pixelsPerUnit,
                 PixelBudget& budget)
{
    font.allowOnly({"file", "size", "characters", "spacing"});
    const std::string& path = font.text("file");
    const double size = font.number("size");
    const auto pixels = [&](double units) { return std::lround(units * pixelsPerUnit); };

    // Room for the widest letter with a thick outline and a shadow.
    const double half = std::ceil(size / 2);
    // For a size of 20, x runs from -10 to 30 and y from -30 to 15 around the glyph's origin.
    const Area cell{-half, -3 * half, 4 * half, 4.5 * half};
    // A deque keeps its elements in place as it grows, so the pointers in `toPack` stay valid.
    std::deque<Picture> glyphs;
    std::vector<Picture*> toPack;
    for (const Element& glyph : font.children)
        toPack.push_back(&glyphs.emplace_back(Picture::draw(glyph, defs, cell, pixelsPerUnit, budget)));
    const std::string pageName = stemOf(path) + ".png";
    step.write(folderOf(path) + pageName, packPage(toPack).toPng());

    const long base = pixels(typeface.ascent(size));
    std::ostringstream out;
    out << "info face=\"" << stemOf(path) << "\" size=" << pixels(size) << " scale=" << pixelsPerUnit << '\n'
        << "common lineHeight=" << pixels(typeface.lineHeight(size)) << " base=" << base << " pages=1\n"
        << "page id=0 file=\"" << pageName << "\"\n";
    const double spacing = font.number("spacing", 0);
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        const Element& glyph = font.children[index];
        const Picture& picture = glyphs[index];
        // Half of the spacing goes before the glyph and the rest after it. An origin lies
        // `originY` pixels below the trimmed top, so a base of 36 and an originY of 30 give a
        // yoffset of 6.
        out << "char id=" << glyph.text("code") << " x=" << picture.onPage.x << " y=" << picture.onPage.y
            << " width=" << picture.onPage.width << " height=" << picture.onPage.height
            << " xoffset=" << pixels(spacing / 2) - std::lround(picture.originX)
            << " yoffset=" << base - std::lround(picture.originY)
            << " xadvance=" << pixels(glyph.number("advance") + spacing) << " page=0\n";
    }
    step.write(path, out.str());
}

} // namespace assetc
