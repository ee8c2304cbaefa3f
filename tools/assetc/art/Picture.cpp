/*
 * Turns markup into trimmed images and packs these onto one page. Drawing checks the size, charges
 * the budget, looks for misspelt elements and references, and only then renders. It keeps the
 * visible bounds and the origin relative to them, so that trimming does not shift a picture.
 * Packing tries page widths in steps, settles on the smallest area and records each picture's
 * place in the picture itself.
 */
#include "tools/assetc/art/Picture.h"

#include "tools/assetc/core/SourceError.h"
#include "tools/assetc/markup/Scope.h"

#include <stb_rect_pack.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace assetc {
namespace {

/// The sides of a page are multiples of this, so that its first mipmap levels are exact halves.
constexpr int kPageStep = 16;
/// Repeated edge pixels around each picture: enough for two mipmap levels to show neither a seam nor a neighbour.
constexpr int kBleed = 4;

// Rounds up, but forgives floating point noise: 7.0000000001 gives 7 pixels and 7.2 gives 8.
int pixelsFor(double units, double pixelsPerUnit)
{
    constexpr double kRoundingSlack = 1e-6;
    return static_cast<int>(std::ceil(units * pixelsPerUnit - kRoundingSlack));
}

void collectIds(const Element& element, std::set<std::string>& ids)
{
    if (const std::string* id = element.find("id"))
        ids.insert(*id);
    for (const Element& child : element.children)
        collectIds(child, ids);
}

/// The renderer skips a misspelt element or reference without a word, so they are looked for here.
void checkDrawing(const Element& parent, const std::set<std::string>& ids)
{
    static const std::set<std::string, std::less<>> kTags = {
        "circle",  "clipPath",       "defs",           "ellipse", "filter", "g",
        "line",    "linearGradient", "marker",         "mask",    "path",   "pattern",
        "polygon", "polyline",       "radialGradient", "rect",    "stop",   "use"};
    // Only children are tested, so the root <svg>, whose tag is not in the list, passes.
    for (const Element& element : parent.children) {
        if (!kTags.contains(element.tag) && parent.tag != "filter" && !parent.tag.starts_with("fe"))
            element.fail("is neither an SVG element nor a template");
        for (const auto& [key, value] : element.attributes) {
            // Splitting at "#" and ")" leaves the id at the end: "url(#glow)" gives "glow" and
            // "#star" gives "star".
            if ((value.starts_with("url(#") || key == "href") && !ids.contains(split(value, "#)").back()))
                element.fail(key + ": nothing has the id in " + value);
        }
        checkDrawing(element, ids);
    }
}

/// Places the rectangles on a page of that width, and gives the height that they need. Nothing when they do not fit.
std::optional<int> pack(std::vector<stbrp_rect>& rects, int width)
{
    // With as many nodes as the page is wide, stb_rect_pack can place rectangles to the exact
    // pixel and does not run out of nodes.
    std::vector<stbrp_node> nodes(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, kMaxPageSide, nodes.data(), width);
    if (!stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size())))
        return std::nullopt;

    int bottom = 1;
    for (const stbrp_rect& rect : rects)
        bottom = std::max(bottom, rect.y + rect.h);
    // Rounds up to a whole step: a bottom of 33 gives (33 + 15) / 16 * 16 = 48.
    return (bottom + kPageStep - 1) / kPageStep * kPageStep;
}

/// The width that gives the page with the fewest pixels.
int findBestWidth(std::vector<stbrp_rect> rects)
{
    // The rectangles are a copy, so these trials leave the caller's untouched. The map sorts by
    // area, and emplace() keeps the first entry, so the narrowest of equally large pages wins.
    std::map<int, int> widthByArea;
    for (int width = kPageStep; width <= kMaxPageSide; width += kPageStep) {
        if (const std::optional<int> height = pack(rects, width))
            widthByArea.emplace(width * *height, width);
    }
    if (widthByArea.empty())
        throw SourceError("the pictures do not fit on one page; move some to another pack");
    return widthByArea.begin()->second;
}

} // namespace

Area Area::read(const Element& element, std::string_view key)
{
    const std::vector<double> numbers = element.numbers(key);
    // Two numbers mean a box centred on the origin: "40 20" gives -20, -10, 40, 20.
    if (numbers.size() == 2)
        return {-numbers[0] / 2, -numbers[1] / 2, numbers[0], numbers[1]};
    if (numbers.size() != 4)
        element.fail(std::string(key) + ": must be \"width height\" or \"x y width height\"");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// The sum grows over all calls, so the picture that is blamed is the one that crosses the limit,
// not necessarily the largest. Reaching the limit exactly is allowed.
void PixelBudget::spend(const Element& picture, std::int64_t pixels)
{
    _spent += pixels;
    if (_spent > kMostPixels)
        picture.fail(std::string(picture.find("box") ? "box: " : "") + "its pack's pictures would take more than " +
                     std::to_string(kMostPixels) +
                     " pixels before trimming; move some to another pack or make them smaller");
}

Picture Picture::draw(const Element& drawing, const Element& defs, const Area& box, double pixelsPerUnit,
                      PixelBudget& budget)
{
    const int width = pixelsFor(box.width, pixelsPerUnit);
    const int height = pixelsFor(box.height, pixelsPerUnit);
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxPageSide)
        drawing.fail("box: must be from 1 to " + std::to_string(kMaxPageSide) + " pixels a side");
    // Spent before rendering, so that a pack that is too large fails before this image takes up
    // memory.
    budget.spend(drawing, std::int64_t(width) * height);

    // The view box is computed back from the rounded pixels to keep the scale exact. A width of
    // 10.3 at 2 pixels per unit becomes 21 pixels, and so a view box 10.5 wide.
    std::string viewBox;
    for (const double number : {box.x, box.y, width / pixelsPerUnit, height / pixelsPerUnit})
        viewBox += (viewBox.empty() ? "" : " ") + formatNumber(number);
    Element svg{"svg",
                {{"xmlns", "http://www.w3.org/2000/svg"},
                 {"viewBox", viewBox},
                 {"stroke-linejoin", "round"},
                 {"stroke-linecap", "round"},
                 {"color-interpolation-filters", "sRGB"}},
                drawing.children};
    // The definitions must be in before the ids are collected, or references to them would be
    // rejected.
    svg.children.push_back(defs);
    std::set<std::string> ids;
    collectIds(svg, ids);
    checkDrawing(svg, ids);

    Image image = Image::fromSvg(svg.toXml(), width, height);
    const PixelRect visible = image.visibleBounds();
    // The origin is measured from the trimmed corner: a box.x of -10 at 2 pixels per unit lies 20
    // pixels in, and with visible.x at 5 that leaves 15.
    return {std::move(image), visible, -box.x * pixelsPerUnit - visible.x, -box.y * pixelsPerUnit - visible.y};
}

Image packPage(const std::vector<Picture*>& pictures)
{
    std::vector<stbrp_rect> rects;
    // Each rectangle has room for the bleed on both sides: a picture 10 pixels wide takes 18.
    for (const Picture* picture : pictures)
        rects.push_back({.w = picture->visible.width + 2 * kBleed, .h = picture->visible.height + 2 * kBleed});

    const int width = findBestWidth(rects);
    // Packs again, because findBestWidth() worked on a copy. That width is known to fit, so
    // value() has a height to give.
    Image page(width, pack(rects, width).value());
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        Picture& picture = *pictures[index];
        // stb_rect_pack returns the rectangles in their input order, so an index still matches its
        // picture. The recorded place leaves out the bleed.
        picture.onPage = {rects[index].x + kBleed, rects[index].y + kBleed, picture.visible.width,
                          picture.visible.height};
        page.paste(picture.image, picture.visible, picture.onPage.x, picture.onPage.y, kBleed);
    }
    return page;
}

} // namespace assetc
