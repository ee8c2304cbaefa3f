#include "vornCore/component/base/ClampedInt.h"
#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/map/MapManager.h"

using engine::Vec2;

namespace cc {
namespace {

/// Physics values. From kSolid up a tile is ground; a gentle slope takes two tiles, a steep one a single tile.
enum Ground { kSolid = 10, kGentleDownStart = 15, kGentleDownEnd, kGentleUpStart, kGentleUpEnd, kSteepDown, kSteepUp };

/// The pixels by which the first tile of a gentle slope falls or rises.
constexpr float kGentleStep = 36.95f;

/// How far the surface lies below a tile's top edge, `x` pixels from its left edge.
float surfaceDepth(int value, float x, Vec2 tileSize)
{
    const float across = x / tileSize.x, height = tileSize.y;
    switch (value) {
    case kGentleDownStart:
        return kGentleStep * across;
    case kGentleDownEnd:
        return kGentleStep + (height - kGentleStep) * across;
    case kGentleUpStart:
        return height - kGentleStep * across;
    case kGentleUpEnd:
        return height - kGentleStep - (height - kGentleStep) * across;
    case kSteepDown:
        return x;
    case kSteepUp:
        return height - x;
    default:
        return 0;
    }
}

int cellOf(float pixels, int tileSide)
{
    constexpr int kFarOutside = 1 << 30;
    return clampedInt(pixels / float(tileSide), -kFarOutside, kFarOutside);
}

} // namespace

int MapManager::getPhyDataValueByTile(int column, int row) const
{
    return ifLoaded(orEmpty(elementAt(orEmpty(elementAt(mapData.physicsGrid, column)), row)));
}

int MapManager::getPhyDataValueByScenePosition(Vec2 position) const
{
    const bool inside = position.x >= 0 && position.x < float(getMapWidthByPixel()) && position.y >= 0 &&
                        position.y < float(getMapHeightByPixel());
    if (!inside)
        return -1;
    return getPhyDataValueByTile(cellOf(position.x, mapData.tileWidth), cellOf(position.y, mapData.tileHeight));
}

float MapManager::getPlanePositionInPhyTile(Vec2 position) const
{
    if (!mapData.loaded)
        return 0;
    const int column = cellOf(position.x, mapData.tileWidth);
    int row = cellOf(position.y, mapData.tileHeight);
    while (row >= 2 && getPhyDataValueByTile(column, row - 1) >= kSolid)
        --row;

    const Vec2 tileSize(mapData.tileWidth, mapData.tileHeight);
    const Vec2 corner = Vec2(column, row) * tileSize;
    return corner.y + surfaceDepth(getPhyDataValueByTile(column, row), position.x - corner.x, tileSize);
}

} // namespace cc
