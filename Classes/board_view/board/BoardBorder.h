#pragma once

#include "board/model/GameBoardData.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <map>

class BoardViewHost;
class IngredientHat;

namespace engine {
class Node;
}

/// What follows the board's shape: its floor tiles and frame, the hats under its exits, and the gold outline.
class BoardBorder {
public:
    /// Tiles and frame go into `ground`, the rest among the items. Both nodes must outlive it.
    BoardBorder(engine::Node& ground, engine::Node& itemLayer) : _ground(ground), _itemLayer(itemLayer) {}

    void paintBorder(const Grid<GameBoardData>& cells, BoardViewHost& host);
    void updateGoldBlock(const Grid<GameBoardData>& cells);
    /// Fades out all that belongs to a cell.
    void showClosing(IntCoord cell, float delay);

    /// The box around the board's cells: its top left cell, and its rows and columns.
    IntCoord getFirstCell() const { return _firstCell; }
    IntCoord getExtent() const { return _extent; }
    /// Null where there is none.
    IngredientHat* getHat(IntCoord exit) const;

private:
    using Nodes = std::vector<engine::RefPtr<engine::Node>>;

    void measure(const Grid<GameBoardData>& cells);
    void paintFrame(const Grid<GameBoardData>& cells, IntCoord cell, IntCoord corner);
    void addPiece(IntCoord cell, const char* frame, engine::Vec2 offset, bool mirrored = false);
    void addHat(IntCoord exit, IngredientHat* hat);

    engine::Node& _ground;
    engine::Node& _itemLayer;
    Grid<Nodes> _borderNodes;
    Grid<Nodes> _goldNodes;
    std::map<IntCoord, IngredientHat*> _hats; ///< kept alive by `_borderNodes`
    IntCoord _firstCell{0, 0};
    IntCoord _extent{kBoardRows, kBoardCols};
};
