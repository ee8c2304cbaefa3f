/*
 * Sends a picture to GL when it is first bound, and later changes at the binds that follow. The
 * setters and paste() make no GL calls: they mark the filter or a range of rows as stale. bind()
 * uploads the picture if there is no GL name, then sends stale rows, then applies a stale filter.
 * A texture with a path also reports each bind to TextureBudget, which may make other such
 * textures drop their pixels and names until they are bound again.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Log.h"
#include "engine/render/TextureBudget.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {
namespace {

bool canMipmap(int width, int height)
{
    if (std::has_single_bit(unsigned(width)) && std::has_single_bit(unsigned(height)))
        return true;
    // In OpenGL ES 2 a texture with a side that is no power of two cannot be sampled through a
    // mipmap filter, unless this extension is present.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_OES_texture_npot");
}

/// For a texture whose pixels, in `image` or under `name`, can be read from its file again.
void noteUse(Texture2D& texture, bool mipmapped, Image& image, gl::Handle& name)
{
    const size_t bytes = sizeof(Color4B) * texture.getPixelsWide() * texture.getPixelsHigh();
    // The smaller levels add 1/4 + 1/16 + ... = 1/3, so 1024 by 1024 pixels count as 4 MiB, or
    // about 5.3 MiB with mipmaps. The callback refers to members of the texture and must not run
    // after its end.
    TextureBudget::getInstance().use(texture, mipmapped ? bytes * 4 / 3 : bytes, [&image, &name] {
        image = {};
        name.reset();
    });
}

} // namespace

Texture2D* Texture2D::create(Image image)
{
    if (image.empty())
        return nullptr;
    auto* texture = makeAutoreleased<Texture2D>(image.width(), image.height());
    texture->_image = std::move(image);
    return texture;
}

Texture2D* Texture2D::createFromFile(const std::string& path)
{
    // A failed load becomes an empty image, for which create() returns null.
    Texture2D* texture = create(Image::load(path).value_or(Image()));
    if (texture) {
        texture->_path = path;
        noteUse(*texture, false, texture->_image, texture->_name);
    }
    return texture;
}

Texture2D* Texture2D::createBlank(int pixelsWide, int pixelsHigh, PixelFormat format)
{
    if (std::min(pixelsWide, pixelsHigh) < 1 || std::max(pixelsWide, pixelsHigh) > Image::kMaxSide) {
        log("Cannot make a texture of %d by %d pixels", pixelsWide, pixelsHigh);
        return nullptr;
    }
    auto* texture = makeAutoreleased<Texture2D>(pixelsWide, pixelsHigh);
    texture->_format = format;
    return texture;
}

void Texture2D::setPixelsPerUnit(float pixelsPerUnit)
{
    _pixelsPerUnit = pixelsPerUnit;
    if (pixelsPerUnit > 1)
        requestMipmaps();
}

Rect Texture2D::toTexCoords(const Rect& rect) const
{
    // With 2 pixels per unit and a width of 512, x = 64 units is pixel 128 and gives u = 0.25.
    const float u = _pixelsPerUnit / _width, v = _pixelsPerUnit / _height;
    return {rect.origin.x * u, rect.origin.y * v, rect.size.width * u, rect.size.height * v};
}

bool Texture2D::containsPixels(const Rect& rect) const
{
    return rect.origin.x >= 0 && rect.origin.y >= 0 && rect.size.width >= 0 && rect.size.height >= 0 &&
           rect.getMaxX() <= _width && rect.getMaxY() <= _height;
}

void Texture2D::requestMipmaps()
{
    _filterStale |= !_wantsMipmaps;
    _wantsMipmaps = true;
}

void Texture2D::setFilter(TextureFilter filter)
{
    _filterStale |= filter != _filter;
    _filter = filter;
}

void Texture2D::paste(const Image& part, int x, int y)
{
    _image.paste(part, x, y);
    // One range covers all the pastes since the last upload: 16 rows at y = 32 and 8 rows at y =
    // 100 make rows 32 to 107 stale.
    _firstStaleRow = std::min(_firstStaleRow, y);
    _endStaleRow = std::max(_endStaleRow, y + part.height());
}

uint32_t Texture2D::bind()
{
    if (!_path.empty())
        noteUse(*this, _wantsMipmaps, _image, _name);
    if (_name)
        glBindTexture(GL_TEXTURE_2D, _name.get());
    else
        upload();
    if (_firstStaleRow < _endStaleRow)
        uploadStaleRows();
    if (_filterStale)
        applyFilter();
    return _name.get();
}

void Texture2D::upload()
{
    if (_image.empty() && !_path.empty())
        _image = Image::load(_path).value_or(Image());
    // Decided before the next step, after which the image of a blank texture is no longer empty
    // and would be kept.
    const bool keepsPixels = !_image.empty() && _path.empty();
    // Applies to a blank texture, a file that can no longer be read and one whose size has
    // changed: GL reads _width by _height pixels below.
    if (_image.width() != _width || _image.height() != _height)
        _image = Image(_width, _height);

    GLuint name = 0;
    glGenTextures(1, &name);
    _name.reset(name, [](GLuint texture) { glDeleteTextures(1, &texture); });
    glBindTexture(GL_TEXTURE_2D, name);
    // Told now, a driver leaves room for the mipmaps instead of copying the picture when they are made.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _wantsMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA,
                 _format == PixelFormat::RGBA4444 ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE,
                 _image.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // The new GL name still lacks its mipmaps and final filter. Rows pasted earlier went up with
    // the whole picture, so their range is emptied.
    _filterStale = true;
    _firstStaleRow = Image::kMaxSide;
    _endStaleRow = 0;
    if (!keepsPixels)
        _image = {};
}

void Texture2D::uploadStaleRows()
{
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstStaleRow, _width, _endStaleRow - _firstStaleRow, GL_RGBA,
                    GL_UNSIGNED_BYTE, &_image.at(0, _firstStaleRow));
    _firstStaleRow = Image::kMaxSide;
    _endStaleRow = 0;
}

void Texture2D::applyFilter()
{
    const GLint filter = _filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    const bool mipmapped = filter == GL_LINEAR && _wantsMipmaps && canMipmap(_width, _height);
    if (mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    _filterStale = false;
}

} // namespace engine
