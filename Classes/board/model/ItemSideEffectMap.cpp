/*
 * Counts hits per cell and side, expanding a combined side into single ones before each counter is
 * touched.
 */
#include "board/model/ItemSideEffectMap.h"

#include <algorithm>

std::span<const TileSide> sidesOf(TileSide side)
{
    // The slices rely on kTileSides listing the vertical pair first, the horizontal pair last, and
    // each side at its own numeric value.
    const std::span<const TileSide> all = kTileSides;
    switch (side) {
    case TileSide::Vertical:
        return all.first(2);
    case TileSide::Horizontal:
        return all.last(2);
    case TileSide::All:
        return all;
    default:
        return isSingleSide(side) ? all.subspan(toInt(side), 1) : all.first(0);
    }
}

void ItemSideEffectMap::add(IntCoord cell, TileSide side)
{
    for (const TileSide each : sidesOf(side))
        set(cell, each, get(cell, each) + 1);
}

void ItemSideEffectMap::sub(IntCoord cell, TileSide side)
{
    for (const TileSide each : sidesOf(side))
        set(cell, each, std::max(get(cell, each) - 1, 0));
}

int ItemSideEffectMap::get(IntCoord cell, TileSide side) const
{
    return isSingleSide(side) ? _hits[cell][toInt(side)] : 0;
}

void ItemSideEffectMap::set(IntCoord cell, TileSide side, int value)
{
    if (isSingleSide(side))
        _hits[cell][toInt(side)] = value;
}

bool ItemSideEffectMap::has(IntCoord cell, TileSide side) const
{
    const auto sides = sidesOf(side);
    // all_of is true for an empty range, so without the first test a value that names no side
    // would count as hit.
    return !sides.empty() && std::ranges::all_of(sides, [&](TileSide each) { return get(cell, each) != 0; });
}
