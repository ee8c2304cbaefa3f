/*
 * Turns the cell numbers of one ground layer into a list of tiles, and that list into textured
 * quads for one image at a time. The constructor follows each non-negative number through its tile
 * kind and module to a texture, and holds that texture itself, so later calls need no map. Tiles
 * are stored row by row, and the layers that draw them rely on this order.
 */
#include "vornCore/component/map/GroundTiles.h"

#include "engine/core/Log.h"
#include "vornCore/component/base/ClampedInt.h"
#include "vornCore/component/base/Lookup.h"

#include <cmath>

using engine::Vec2;

namespace cc {

GroundTiles::GroundTiles(const MapData& map, const MulitLayerData& layer)
{
    // An unloaded map leaves no columns or rows and a tile size of 1 by 1, so getCellsIn still has
    // something to divide by.
    if (!map.loaded)
        return;
    _columns = map.widthInTiles;
    _rows = map.heightInTiles;
    _tileSize = Vec2(map.tileWidth, map.tileHeight);

    const int16_t* unknown = nullptr;
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            const int16_t* number = elementAt(orEmpty(elementAt(layer.tiles, column)), row);
            if (number && *number >= 0 && !addTile(map, column, row, *number))
                unknown = number;
        }
    }
    if (unknown)
        engine::reportMissingAsset("map tile", std::to_string(*unknown));
}

bool GroundTiles::addTile(const MapData& map, int column, int row, int number)
{
    const MapData::MIData* kind = elementAt(map.mapItems, number);
    const MapData::ModuleData* module = kind ? elementAt(map.modules, kind->moduleIndex) : nullptr;
    engine::Texture2D* texture = module ? map.getTexture(map.itemImages, module->imageIndex) : nullptr;
    if (!texture)
        return false;
    // Insertion succeeds just once per key, so an image enters _usedImages once, at its first use.
    if (_textures.try_emplace(module->imageIndex, texture).second)
        _usedImages.push_back(module->imageIndex);
    _tiles.push_back({column, row, module->imageIndex, module->rect, kind->transform});
    return true;
}

engine::Texture2D* GroundTiles::getTexture(int image) const
{
    return orEmpty(valueAt(_textures, image));
}

engine::Size GroundTiles::getContentSize() const
{
    return engine::Size(Vec2(_columns, _rows) * _tileSize);
}

engine::Mat4 GroundTiles::tileToNodeTransform() const
{
    engine::Mat4 transform(1);
    transform[0].x = _tileSize.x;
    transform[1].y = -_tileSize.y;
    // Rows run down while y runs up: with 10 rows of 32 pixels, row 0 lands at 288 and row 9 at 0.
    transform[3].y = float(_rows - 1) * _tileSize.y;
    return transform;
}

CellBounds GroundTiles::getCellsIn(const engine::Rect& area) const
{
    // An oblong tile on its side reaches beyond its cell, to the right or upwards.
    const Vec2 overhang = std::max(_tileSize.x, _tileSize.y) - _tileSize;
    const float top = getContentSize().height;
    const auto cell = [](float distance, float side, int least, int most) {
        return clampedInt(std::floor(distance / side), least, most);
    };
    // The limits differ so that an area off the layer gives an empty range: to the right of 20
    // columns, the least is 20 and the greatest 19.
    return {cell(area.getMinX() - overhang.x, _tileSize.x, 0, _columns),
            cell(area.getMaxX(), _tileSize.x, -1, _columns - 1), cell(top - area.getMaxY(), _tileSize.y, 0, _rows),
            cell(top - area.getMinY() + overhang.y, _tileSize.y, -1, _rows - 1)};
}

std::vector<engine::Quad> GroundTiles::makeQuads(int image) const
{
    std::vector<engine::Quad> quads;
    // Null for an unused image, but then no tile matches below and the pointer is not followed.
    const engine::Texture2D* texture = getTexture(image);
    for (const Tile& tile : _tiles) {
        if (tile.image == image)
            quads.push_back(makeQuad(tile, texture->getContentSizeInPixels().toVec2()));
    }
    return quads;
}

engine::Quad GroundTiles::makeQuad(const Tile& tile, Vec2 textureSize) const
{
    const TileOrientation& flips = TileOrientation::of(tile.transform);
    Vec2 from = engine::transformPoint(tileToNodeTransform(), Vec2(tile.column, tile.row));
    Vec2 to = from + (flips.diagonal ? Vec2(_tileSize.y, _tileSize.x) : _tileSize);
    // Exchanged corners give the rectangle a negative size, which mirrors the picture without
    // moving it.
    if (flips.horizontal)
        std::swap(from.x, to.x);
    if (flips.vertical)
        std::swap(from.y, to.y);

    // Half a texel in from each edge, so that filtering never reaches the neighbouring piece.
    const engine::Rect texCoords((tile.piece.origin + 0.5f) / textureSize,
                                 engine::Size((tile.piece.size.toVec2() - 1.f) / textureSize));
    engine::Quad quad = engine::Quad::fromRect({from, engine::Size(to - from)}, texCoords, {});
    // Moving two opposite corners while the other two stay transposes the picture, to fit the
    // exchanged width and height: a 64 by 32 tile stands 32 wide and 64 high.
    if (flips.diagonal)
        std::swap(quad.bottomLeft.position, quad.topRight.position);
    return quad;
}

} // namespace cc
