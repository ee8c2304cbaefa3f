/*
 * Packs glyph pictures into a square texture, in rows from left to right, and remembers where each
 * one went.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {

GlyphAtlas& GlyphAtlas::getInstance()
{
    static auto* instance = new GlyphAtlas;
    return *instance;
}

const GlyphAtlas::Entry* GlyphAtlas::find(const Key& key) const
{
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
}

const GlyphAtlas::Entry& GlyphAtlas::add(const Key& key, const Image& picture, Vec2 topLeft)
{
    const int width = picture.width(), height = picture.height();
    // The empty entry is stored too, so `find` then knows this key.
    if (picture.empty() || std::max(width, height) > kSide)
        return _entries[key];

    makeRoom(width, height);
    _texture->paste(picture, _x, _shelfTop);
    const Rect texCoords = _texture->toTexCoords(Rect(_x, _shelfTop, width, height));
    _x += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return _entries[key] = {_texture, texCoords, Rect(topLeft.x, topLeft.y - height, width, height)};
}

// At `_x` 1000 a width of 40 passes 1024 and opens a new row below the tallest glyph of the last.
// A fresh texture clears the entries, so pointers from `find` end here.
void GlyphAtlas::makeRoom(int width, int height)
{
    if (_x + width > kSide) {
        _shelfTop += _shelfHeight;
        _x = _shelfHeight = 0;
    }
    if (!_texture || _shelfTop + height > kSide) {
        _texture = Texture2D::create(Image(kSide, kSide));
        _entries.clear();
        _x = _shelfTop = _shelfHeight = 0;
    }
}

} // namespace engine
