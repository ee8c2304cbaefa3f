#pragma once

#include "board/model/IntCoord.h"

#include <vector>

/// One swap that works.
struct PossibleMove {
    /// The other cells of the run that would form, then the cell of the item that moves. For a swap of specials, the
    /// two cells.
    std::vector<IntCoord> cells;
    /// The step of the item that moves.
    IntCoord direction;
};
