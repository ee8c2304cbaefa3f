#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetc {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Premultiplied 0xAARRGGBB pixels, rows from the top.
class Image {
public:
    Image(int width, int height) : _width(width), _height(height), _pixels(std::size_t(width) * height) {}

    /// Draws an SVG document so that its view box fills the image. Throws SourceError when it cannot.
    static Image fromSvg(const std::string& svg, int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    std::uint32_t at(int x, int y) const { return _pixels[std::size_t(y) * _width + x]; }

    /// What is not transparent, and one pixel around it where there is room; never empty.
    PixelRect visibleBounds() const;
    /// Copies `part` of `source` to (x, y), and repeats its edge pixels `bleed` times outwards.
    void paste(const Image& source, const PixelRect& part, int x, int y, int bleed);

    std::string toPng() const;
    std::string toJpeg() const;

private:
    int _width;
    int _height;
    std::vector<std::uint32_t> _pixels;
};

} // namespace assetc
