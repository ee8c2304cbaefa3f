/*
 * Renders, measures, copies and encodes pixel images, with librsvg and cairo for SVG and PNG and
 * stb for JPEG. Cairo works straight on an image's own pixel vector, whose layout is the one it
 * expects, so nothing is converted for it. Both encoders hand over their output in pieces, which a
 * string collects.
 */
#include "tools/assetc/image/Image.h"

#include "tools/assetc/core/SourceError.h"

#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>

namespace assetc {
namespace {

constexpr int kJpegQuality = 92;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface surfaceOver(const std::vector<std::uint32_t>& pixels, int width, int height)
{
    // The surface borrows the pixels, so the vector must outlive it and keep its size meanwhile.
    // Cairo takes a mutable pointer even for toPng, which only reads.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * sizeof(pixels[0])),
            cairo_surface_destroy};
}

void appendBytes(void* file, const void* bytes, std::size_t size)
{
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), size);
}

} // namespace

Image Image::fromSvg(const std::string& svg, int width, int height)
{
    Image image(width, height);
    const Surface surface = surfaceOver(image._pixels, width, height);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!document || !rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error))
        throw SourceError(error->message);
    // Makes cairo finish its drawing in the borrowed pixels before the image is handed out.
    cairo_surface_flush(surface.get());
    return image;
}

PixelRect Image::visibleBounds() const
{
    int left = _width, top = _height, right = 0, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y) == 0)
                continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, _width));
            // Rows only grow, so the latest visible one gives the bottom. A lone pixel at (5, 5)
            // of a 10 by 10 image gives left and top 4, right and bottom 7: a rectangle of 3 by 3.
            bottom = std::min(y + 2, _height);
        }
    }
    // A visible pixel makes `right` at least 1, so 0 means that none was found.
    return right == 0 ? PixelRect{0, 0, 1, 1} : PixelRect{left, top, right - left, bottom - top};
}

void Image::paste(const Image& source, const PixelRect& part, int x, int y, int bleed)
{
    for (int row = -bleed; row < part.height + bleed; ++row) {
        for (int column = -bleed; column < part.width + bleed; ++column) {
            // Clamping makes positions outside the part read its nearest edge pixel. A 2 by 2 part
            // with a bleed of 1 fills 4 by 4 pixels from (x - 1, y - 1), and the caller must leave
            // that room inside the image.
            _pixels[std::size_t(y + row) * _width + x + column] =
                source.at(part.x + std::clamp(column, 0, part.width - 1), part.y + std::clamp(row, 0, part.height - 1));
        }
    }
}

std::string Image::toPng() const
{
    std::string file;
    const auto write = [](void* out, const unsigned char* bytes, unsigned size) {
        appendBytes(out, bytes, size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surfaceOver(_pixels, _width, _height).get(), write, &file))
        throw SourceError("cannot encode a PNG");
    return file;
}

std::string Image::toJpeg() const
{
    std::vector<std::uint8_t> rgb;
    // Alpha is dropped; as the colours are premultiplied, the picture looks as if laid over black.
    for (const std::uint32_t pixel : _pixels)
        rgb.insert(rgb.end(), {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel)});
    std::string file;
    const auto write = [](void* out, void* bytes, int size) { appendBytes(out, bytes, size); };
    if (!stbi_write_jpg_to_func(write, &file, _width, _height, 3, rgb.data(), kJpegQuality))
        throw SourceError("cannot encode a JPEG");
    return file;
}

} // namespace assetc
