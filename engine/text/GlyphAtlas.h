#pragma once

#include "engine/render/Texture2D.h"

#include <map>
#include <tuple>

namespace engine {

/// The texture that the glyphs of all outline fonts share, so that labels draw together. When it is full it starts
/// afresh on a new one, and the old lives on for as long as a label shows it.
class GlyphAtlas {
public:
    static constexpr int kSide = 1024;

    /// The font, the character, and its size, spread and blur in pixels.
    using Key = std::tuple<const void*, char32_t, int, float, int>;
    struct Entry {
        /// Null for a glyph without pixels.
        RefPtr<Texture2D> texture;
        Rect texCoords;
        /// In pixels from the pen.
        Rect area;
    };

    static GlyphAtlas& getInstance();

    const Entry* find(const Key& key) const;
    /// `topLeft` is the picture's place, from the pen. The result is valid until the next call.
    const Entry& add(const Key& key, const Image& picture, Vec2 topLeft);

private:
    void makeRoom(int width, int height);

    RefPtr<Texture2D> _texture;
    std::map<Key, Entry> _entries;
    int _x = 0;
    int _shelfTop = 0;
    int _shelfHeight = 0;
};

} // namespace engine
