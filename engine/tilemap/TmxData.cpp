/*
 * Looks things up in a map that has been read: the picture for a tile, the tile set that owns it,
 * and layers and objects by name. Returned pointers reach into the map's own vectors.
 */
#include "engine/tilemap/TmxData.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<TmxPicture> TmxTileset::pictureOf(uint32_t index) const
{
    if (const auto found = pictures.find(index); found != pictures.end())
        return found->second;
    if (sheet.image.empty() || tileSize.isEmpty())
        return {};

    const Vec2 pitch = tileSize.toVec2() + spacing;
    // The last tile has no spacing after it, hence the added one. An image 100 wide with margin 1,
    // spacing 2 and tiles of 16 has 5 columns; index 7 lies in column 2, row 1, at x 37.
    const Vec2 room = (sheet.imageSize.toVec2() - 2 * margin + spacing) / pitch;
    const float columns = std::floor(room.x);
    if (!(columns >= 1 && float(index) < columns * std::floor(room.y)))
        return {};
    const Vec2 cell(std::fmod(float(index), columns), std::floor(float(index) / columns));
    return TmxPicture{sheet.image, sheet.imageSize, {cell * pitch + margin, tileSize}};
}

const ValueMap* TmxLayer::getObject(std::string_view objectName) const
{
    const auto found = std::ranges::find_if(
        objects, [&](const ValueMap& object) { return lookUp(object, "name").asString() == objectName; });
    return found == objects.end() ? nullptr : &*found;
}

const TmxTileset* TmxData::tilesetOf(TileId tile) const
{
    const TmxTileset* best = nullptr;
    for (const TmxTileset& tileset : tilesets) {
        // Sets that start at 1 and 101 give tile 150 to the second, in whatever order they are
        // listed.
        if (tileset.firstNumber <= tile.number() && (!best || tileset.firstNumber > best->firstNumber))
            best = &tileset;
    }
    return tile.number() == 0 ? nullptr : best;
}

const TmxLayer* TmxData::findLayer(TmxLayer::Kind kind, std::string_view name) const
{
    const auto found =
        std::ranges::find_if(layers, [&](const TmxLayer& layer) { return layer.kind == kind && layer.name == name; });
    return found == layers.end() ? nullptr : &*found;
}

} // namespace engine
