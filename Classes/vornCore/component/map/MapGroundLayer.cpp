/*
 * Draws a ground layer as one mesh per image. Setting it up copies the tiles out of the loaded
 * map; the meshes are built from them at the first draw, or earlier on request.
 */
#include "vornCore/component/map/MapGroundLayer.h"

#include "vornCore/component/base/Cascading.h"
#include "vornCore/component/map/MapManager.h"

#include <algorithm>

namespace cc {

bool MapGroundLayer::init(const MulitLayerData* data)
{
    if (!data)
        return false;
    getGroundDataUseMLGCount(*data);
    // Meshes of an earlier layer would otherwise stop updateTotalQuads from building new ones.
    _meshes.clear();
    cascading(this)->setContentSize(_ground.getContentSize());
    setPosition(0, 0);
    return true;
}

void MapGroundLayer::getGroundDataUseMLGCount(const MulitLayerData& data)
{
    _ground = GroundTiles(MapManager::getInstance().mapData, data);
    _bounds = getUsedImages().size() > 1 ? _ground.getWholeLayer() : getOptimizeSizeData();
}

CellBounds MapGroundLayer::getOptimizeSizeData() const
{
    const auto tiles = _ground.getTiles();
    if (tiles.empty())
        return {};
    const auto [leftmost, rightmost] = std::ranges::minmax(tiles, {}, &GroundTiles::Tile::column);
    // Tiles come row by row, so the first and last give the rows, but columns need a search. Tiles
    // at (3, 1), (5, 1) and (2, 4) give columns 2 to 5 and rows 1 to 4.
    return {leftmost.column, rightmost.column, tiles.front().row, tiles.back().row};
}

void MapGroundLayer::updateTotalQuads()
{
    if (!_meshes.empty())
        return;
    for (const int image : getUsedImages())
        _meshes[image] = engine::makeRef<engine::QuadMesh>(_ground.makeQuads(image));
}

void MapGroundLayer::draw(engine::Renderer& renderer, const engine::Mat4& transform)
{
    updateTotalQuads();
    // Goes by first use; walking _meshes would draw in order of image index instead.
    for (const int image : getUsedImages())
        _meshes[image]->draw(renderer, {_ground.getTexture(image), getGLProgramState(), {}}, transform,
                             getGlobalZOrder());
}

} // namespace cc
