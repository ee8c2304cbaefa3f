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

/// A drawing turned into pixels.
struct Picture {
    /// Draws the children of `drawing`, which may refer to the children of `defs`. The box grows to whole pixels.
    static Picture draw(const Element& drawing, const Element& defs, const Area& box, double pixelsPerUnit);

    Image image;
    PixelRect visible;       ///< the part of the image that is worth keeping
    double originX, originY; ///< where the drawing's (0, 0) lies, in pixels from the top left of `visible`
    PixelRect onPage;        ///< where `packPage` put that part
};

/// Lays the pictures out on the smallest page that holds them. Throws SourceError when even the largest does not.
Image packPage(const std::vector<Picture*>& pictures);

} // namespace assetc
