#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// RGBA pixels with premultiplied alpha, top row first.
class Image {
public:
    static constexpr int kMaxSide = 8192;

    Image() = default;
    Image(int width, int height, Color4B fill = {0, 0, 0, 0});

    /// Reads a PNG or JPEG file. Failure is logged with the file's name.
    static std::optional<Image> load(const std::string& path);
    /// Decodes the content of a PNG or JPEG file; `name` is for the log.
    static std::optional<Image> decode(std::span<const uint8_t> file, std::string_view name);

    /// The content of a PNG file, which has straight alpha.
    std::vector<uint8_t> encodePng() const;
    bool savePng(const std::string& fullPath) const;

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _pixels.empty(); }

    Color4B& at(int x, int y) { return _pixels[size_t(y) * _width + x]; }
    const Color4B& at(int x, int y) const { return _pixels[size_t(y) * _width + x]; }
    std::span<Color4B> pixels() { return _pixels; }
    std::span<const Color4B> pixels() const { return _pixels; }

    void flipVertically();
    /// Copies in `part`, which must fit, with its top left at (x, y).
    void paste(const Image& part, int x, int y);

private:
    int _width = 0;
    int _height = 0;
    std::vector<Color4B> _pixels;
};

} // namespace engine
