#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/GLContext.h"
#include "engine/render/Image.h"

namespace engine {

enum class TextureFilter { Nearest, Linear };
enum class PixelFormat { RGBA8888, RGBA4444 };

/// A premultiplied picture for drawing. It reaches GL when first drawn, and again after the context was lost.
class Texture2D : public Ref {
public:
    /// Null for an empty image.
    static Texture2D* create(Image image);
    /// Unlike a texture made from an image, it keeps no copy of its pixels once GL has them. Prefer TextureCache.
    static Texture2D* createFromFile(const std::string& path);
    /// A texture to draw into.
    static Texture2D* createBlank(int pixelsWide, int pixelsHigh, PixelFormat format);
    Texture2D(int width, int height) : _width(width), _height(height) {}

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSizeInPixels() const { return {float(_width), float(_height)}; }
    /// In design units.
    Size getContentSize() const { return {_width / _pixelsPerUnit, _height / _pixelsPerUnit}; }

    /// 1, unless a sprite sheet has declared otherwise. Above 1 the texture is mipmapped.
    float getPixelsPerUnit() const { return _pixelsPerUnit; }
    void setPixelsPerUnit(float pixelsPerUnit);
    /// The texture coordinates of a rectangle given in design units from the top left.
    Rect toTexCoords(const Rect& rect) const;
    bool containsPixels(const Rect& rect) const;

    /// For a picture that is shown smaller than its pixels. Its parts must lie some pixels apart.
    void requestMipmaps();
    /// Linear (antialiased) at first.
    TextureFilter getFilter() const { return _filter; }
    void setFilter(TextureFilter filter);

    /// Replaces some pixels of a texture that was made from an image.
    void paste(const Image& part, int x, int y);

    /// Binds it to the active texture unit and returns its GL name. Needs a context.
    uint32_t bind();

private:
    void upload();
    void uploadStaleRows();
    void applyFilter();

    int _width;
    int _height;
    float _pixelsPerUnit = 1;
    PixelFormat _format = PixelFormat::RGBA8888;
    TextureFilter _filter = TextureFilter::Linear;
    bool _wantsMipmaps = false;
    Image _image;
    std::string _path;

    gl::Handle _name;
    bool _filterStale = true;
    int _firstStaleRow = Image::kMaxSide;
    int _endStaleRow = 0;
};

} // namespace engine
