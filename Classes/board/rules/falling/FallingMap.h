#pragma once

#include "board/model/BoardTypes.h"
#include "board/model/Grid.h"

#include <optional>

class GameBoardLogic;

/// A vertical run of cells through which items fall straight down.
struct FallingColumn {
    int startRow = 0;
    int column = 0;
    int length = 0;

    IntCoord top() const { return {startRow, column}; }
    IntCoord bottom() const { return {startRow + length - 1, column}; }
    CellRange cells() const { return {top(), bottom()}; }
};

/// Where an empty cell can be filled from. At most one of the first three holds.
struct FallSources {
    bool above = false;
    bool portal = false;
    bool producer = false;
    bool upperLeft = false;
    bool upperRight = false;

    bool hasStraight() const { return above || portal || producer; }
};

/// The ways that items can take across the board. It changes only when a blocker, a lock or a fence comes or goes.
class FallingMap {
public:
    void build(const GameBoardLogic& board);

    /// Null for a blocked cell, a gap, or a position outside the board.
    const FallingColumn* getFallingColumnByPos(IntCoord at) const;
    FallSources sourcesOf(IntCoord at) const { return _sources[at]; }

private:
    void buildFallingColumns(const GameBoardLogic& board);
    FallSources getPosFallingSourceType(const GameBoardLogic& board, IntCoord at) const;
    bool isFedByProducer(const GameBoardLogic& board, IntCoord at) const;

    Grid<std::optional<FallingColumn>> _columns;
    Grid<FallSources> _sources;
};
