#pragma once

#include "engine/render/Vertex.h"
#include "vornCore/component/map/MapData.h"

#include <span>

namespace cc {

/// The cells from the least to the greatest column and row, both included.
struct CellBounds {
    int minColumn = 0;
    int maxColumn = -1;
    int minRow = 0;
    int maxRow = -1;

    bool operator==(const CellBounds&) const = default;
};

/// All that is needed to draw one ground layer, copied out of the map so that it outlasts a reload.
class GroundTiles {
public:
    struct Tile {
        int column = 0;
        int row = 0;
        int image = 0;
        engine::Rect piece;
        TileTransform transform = TileTransform::None;
    };

    GroundTiles() = default;
    /// Tiles whose kind, module or picture the map lacks are left out, and reported once.
    GroundTiles(const MapData& map, const MulitLayerData& layer);

    /// Row by row from the top.
    std::span<const Tile> getTiles() const { return _tiles; }
    /// The image indices of the tiles, in order of first use.
    const std::vector<int>& getUsedImages() const { return _usedImages; }
    /// Null for an image that is not used.
    engine::Texture2D* getTexture(int image) const;
    engine::Size getContentSize() const;
    CellBounds getWholeLayer() const { return {0, _columns - 1, 0, _rows - 1}; }

    /// Takes (column, row) to the cell's bottom left corner in the layer's node.
    engine::Mat4 tileToNodeTransform() const;
    /// The cells whose tiles may show in an area of the node.
    CellBounds getCellsIn(const engine::Rect& area) const;
    /// A quad for each tile of the image, in the order of `getTiles`.
    std::vector<engine::Quad> makeQuads(int image) const;

private:
    bool addTile(const MapData& map, int column, int row, int number);
    engine::Quad makeQuad(const Tile& tile, engine::Vec2 textureSize) const;

    int _columns = 0;
    int _rows = 0;
    engine::Vec2 _tileSize{1, 1};
    std::vector<Tile> _tiles;
    std::vector<int> _usedImages;
    std::map<int, engine::RefPtr<engine::Texture2D>> _textures;
};

} // namespace cc
