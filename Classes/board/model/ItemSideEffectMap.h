#pragma once

#include "board/model/BoardTypes.h"
#include "board/model/Grid.h"

/// The single sides that a side value stands for.
std::span<const TileSide> sidesOf(TileSide side);

/// How many hits have reached each cell from each side during the current step.
class ItemSideEffectMap {
public:
    void clear() { _hits.reset(); }
    void add(IntCoord cell, TileSide side);
    /// A counter never goes below 0.
    void sub(IntCoord cell, TileSide side);
    /// For single sides only.
    int get(IntCoord cell, TileSide side) const;
    void set(IntCoord cell, TileSide side, int value);
    /// Every side that `side` stands for has been hit.
    bool has(IntCoord cell, TileSide side) const;
    bool empty(IntCoord cell) const { return _hits[cell] == Hits{}; }

private:
    using Hits = std::array<int, kTileSides.size()>;

    Grid<Hits> _hits;
};
