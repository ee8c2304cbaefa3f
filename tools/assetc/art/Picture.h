#pragma once

#include "tools/assetc/image/Image.h"
#include "tools/assetc/markup/Element.h"

namespace assetc {

/// An area in units, with y downwards.
struct Area {
    /// From "x y width height", or from "width height" around the origin.
    static Area read(const Element& element, std::string_view key);

    double x = 0, y = 0, width = 0, height = 0;
};

/// The longest side of a page, and of a picture, in pixels.
constexpr int kMaxPageSide = 4096;

/// The pixels that one pack may draw before they are trimmed: its page's pictures, which wait for the page, and its
/// clips', fonts', grounds' and own-file pictures, whose images the step holds until it ends. Four times a page's, so
/// that empty margins cost little, and bounded, so that one pack's pictures take at most 256 MiB at four bytes a
/// pixel.
class PixelBudget {
public:
    static constexpr std::int64_t kMostPixels = std::int64_t(4) * kMaxPageSide * kMaxPageSide;

    /// Fails `picture` before it is drawn when it would take its pack beyond the bound.
    void spend(const Element& picture, std::int64_t pixels);

private:
    std::int64_t _spent = 0;
};

/// A drawing turned into pixels.
struct Picture {
    /// Draws the children of `drawing`, which may refer to the children of `defs`. The box grows to whole pixels, which
    /// are spent from the `budget` of its pack.
    static Picture draw(const Element& drawing, const Element& defs, const Area& box, double pixelsPerUnit,
                        PixelBudget& budget);

    Image image;
    PixelRect visible;       ///< the part of the image that is worth keeping
    double originX, originY; ///< where the drawing's (0, 0) lies, in pixels from the top left of `visible`
    PixelRect onPage;        ///< where `packPage` put that part
};

/// Lays the pictures out on the smallest page that holds them. Throws SourceError when even the largest does not.
Image packPage(const std::vector<Picture*>& pictures);

} // namespace assetc
