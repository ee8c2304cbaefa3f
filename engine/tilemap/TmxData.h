#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

#include <optional>

namespace engine {

/// A tile's number in the map, with its flips in the top bits. 0 is no tile.
struct TileId {
    uint32_t bits = 0;

    uint32_t number() const { return bits & 0x0fffffff; }
    bool flippedAcross() const { return bits & 0x80000000; }
    bool flippedUpsideDown() const { return bits & 0x40000000; }
    bool flippedDiagonally() const { return bits & 0x20000000; }
};

/// A tile, or a whole picture, in an image file.
struct TmxPicture {
    std::string image;
    /// The size that the map declares for the image, which the file may exceed in sharpness. Empty if undeclared.
    Size imageSize;
    /// From the image's top left. Empty for all of it.
    Rect area;
};

struct TmxTileset {
    uint32_t firstNumber = 1;
    Size tileSize;
    float margin = 0;
    float spacing = 0;
    Vec2 offset;
    /// Either one sheet of tiles, or a picture for each.
    TmxPicture sheet;
    std::map<uint32_t, TmxPicture> pictures;
    std::map<uint32_t, ValueMap> tileProperties;

    /// `index` counts from this set's first tile.
    std::optional<TmxPicture> pictureOf(uint32_t index) const;
};

/// A tile layer, an object group or an image layer.
struct TmxLayer {
    enum class Kind { Tiles, Objects, Image };

    Kind kind = Kind::Tiles;
    std::string name;
    bool visible = true;
    float opacity = 1;
    /// y up.
    Vec2 offset;
    ValueMap properties;

    /// Row by row from the top.
    std::vector<TileId> tiles;
    /// In file order. Each holds its own properties and "name", "type", "x", "y", "width", "height", "rotation",
    /// "visible" and, when it shows a tile, "gid". x and y are its bottom-left corner in the map's space, y up.
    std::vector<ValueMap> objects;
    TmxPicture image;

    /// The first object of that name, or null.
    const ValueMap* getObject(std::string_view objectName) const;
};

/// An orthogonal map of fixed size, as read from a TMX file. Group layers are flattened.
struct TmxData {
    int columns = 0;
    int rows = 0;
    Size tileSize;
    ValueMap properties;
    std::vector<TmxTileset> tilesets;
    /// From the back to the front.
    std::vector<TmxLayer> layers;

    /// Nothing, with a log line that names the file, when it is missing or malformed.
    static std::optional<TmxData> load(const std::string& path);

    Size size() const { return {float(columns) * tileSize.width, float(rows) * tileSize.height}; }
    const TmxTileset* tilesetOf(TileId tile) const;
    const TmxLayer* findLayer(TmxLayer::Kind kind, std::string_view name) const;
};

} // namespace engine
