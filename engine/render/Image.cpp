/*
 * Turns PNG and JPEG files into premultiplied pixels, and pixels back into PNG. Loading first asks
 * the ImagePrefetcher, which also uses decode, and reads the file itself only when nothing comes
 * from there. The files hold straight alpha, so decode multiplies it in and encodePng divides it
 * out again.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/ImagePrefetcher.h"
#include "engine/render/Vertex.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cassert>
#include <climits>
#include <memory>

namespace engine {
namespace {

constexpr int kChannels = 4;

/// The decoder knows more formats, which we have no use for and so do not expose to downloaded files.
bool isPngOrJpeg(std::span<const uint8_t> file)
{
    const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
}

// Adding half the divisor rounds to nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
// Alpha 0 gives black instead of a division by zero, and the cap covers a channel that exceeds its
// alpha.
Color4B straightened(Color4B color)
{
    const auto channel = [&](int value) { return color.a ? std::min((value * 255 + color.a / 2) / color.a, 255) : 0; };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

} // namespace

Image::Image(int width, int height, Color4B fill)
    : _width(width), _height(height), _pixels(size_t(width) * height, fill)
{
}

std::optional<Image> Image::load(const std::string& path)
{
    if (std::optional<Image> image = ImagePrefetcher::getInstance().take(path))
        return image;
    const Bytes file = FileUtils::getInstance().getDataFromFile(path);
    if (file.empty()) {
        reportMissingAsset("picture", path);
        return {};
    }
    return decode(file, path);
}

std::optional<Image> Image::decode(std::span<const uint8_t> file, std::string_view name)
{
    const int length = int(std::min<size_t>(file.size(), INT_MAX));
    int width = 0, height = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(nullptr, stbi_image_free);
    // The header is read first, so that a picture with a side over kMaxSide is refused before
    // memory is spent on its pixels.
    if (isPngOrJpeg(file) && stbi_info_from_memory(file.data(), length, &width, &height, nullptr) &&
        std::max(width, height) <= kMaxSide)
        decoded.reset(stbi_load_from_memory(file.data(), length, &width, &height, nullptr, kChannels));
    if (!decoded) {
        if (!name.empty())
            log("Malformed picture: %.*s", int(name.size()), name.data());
        return {};
    }

    Image image;
    image._width = width;
    image._height = height;
    // Asking for kChannels yields four bytes a pixel even from a JPEG, which has no alpha.
    const auto* pixels = reinterpret_cast<const Color4B*>(decoded.get());
    image._pixels.assign(pixels, pixels + size_t(width) * height);
    for (Color4B& pixel : image._pixels) {
        // Opaque pixels would come out unchanged, so neither branch touches them.
        if (pixel.a == 0)
            pixel.r = pixel.g = pixel.b = 0;
        else if (pixel.a < 255)
            pixel = premultiplied(pixel);
    }
    return image;
}

std::vector<uint8_t> Image::encodePng() const
{
    std::vector<Color4B> straight(_pixels.size());
    std::ranges::transform(_pixels, straight.begin(), straightened);

    Bytes file;
    const auto append = [](void* bytes, void* data, int size) {
        std::copy_n(static_cast<uint8_t*>(data), size, std::back_inserter(*static_cast<Bytes*>(bytes)));
    };
    // The final 0 is the row stride, which stb takes to mean rows without gaps. An empty image
    // gives an empty file, which savePng turns into false.
    if (!empty())
        stbi_write_png_to_func(append, &file, _width, _height, kChannels, straight.data(), 0);
    return file;
}

bool Image::savePng(const std::string& fullPath) const
{
    const Bytes file = encodePng();
    return !file.empty() && FileUtils::getInstance().writeDataToFile(file, fullPath);
}

void Image::flipVertically()
{
    // Each swap settles two rows, so half the height is enough. With height 5, rows 0 and 4 and
    // then 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < _height / 2; ++y)
        std::swap_ranges(&at(0, y), &at(0, y) + _width, &at(0, _height - 1 - y));
}

void Image::paste(const Image& part, int x, int y)
{
    assert(x >= 0 && y >= 0 && x + part._width <= _width && y + part._height <= _height);
    for (int row = 0; row < part._height; ++row)
        std::copy_n(&part.at(0, row), part._width, &at(x, y + row));
}

} // namespace engine
