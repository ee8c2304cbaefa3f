/*
 * Keeps, for each side of a cell, the fence's tile property and whether it can be broken. The
 * level of a breakable fence is not stored but worked out from its property id, so breaking a
 * level means stepping to the id below.
 */
#include "board/model/Fence.h"

#include "board/level/TileMetaData.h"

#include <algorithm>

namespace {

constexpr int kLevels = 3;
// The distance between the id blocks of two sides, 10. The blocks follow the order of TileSide:
// Left starts at 170 + 10 * 2 = 190.
constexpr int kKindsPerSide = toInt(TileConst::BreakableFenceDown1) - toInt(TileConst::BreakableFenceUp1);

} // namespace

void Fence::initByConfig(const TileMetaData& tile)
{
    for (const TileSide side : kTileSides) {
        const TileConst weakest = TileConst::BreakableFenceUp1 + kKindsPerSide * toInt(side);
        const TileConst breakable = tile.getProperty(weakest, weakest + (kLevels - 1));
        // Has to come before setSide, whose argument asks isBreakable. A breakable fence takes
        // precedence over a plain one on the same side.
        setBreakable(side, breakable != TileConst::None);
        setSide(side, isBreakable(side) ? breakable : tile.getProperty(TileConst::FenceUp + toInt(side)));
    }
}

void Fence::setSide(TileSide side, TileConst kind)
{
    if (isSingleSide(side))
        _kinds[toInt(side)] = kind;
}

bool Fence::isBreakable(TileSide side) const
{
    if (side == TileSide::Any)
        return std::ranges::count(_breakable, true) > 0;
    return isSingleSide(side) && _breakable[toInt(side)];
}

void Fence::setBreakable(TileSide side, bool breakable)
{
    if (isSingleSide(side))
        _breakable[toInt(side)] = breakable;
}

bool Fence::isSideClosed() const
{
    return std::ranges::count(_kinds, TileConst::None) == 0;
}

int Fence::getSideLevel(TileSide side) const
{
    const TileConst kind = getSide(side);
    // 192 gives 192 % 10 + 1 = 3. Plain fences, 25 to 28, give 6 to 9, which are no real levels.
    return kind == TileConst::None ? 0 : toInt(kind) % kKindsPerSide + 1;
}

bool Fence::doBreak(TileSide side)
{
    const int level = getSideLevel(side);
    if (!isBreakable(side) || level < 1 || level > kLevels)
        return false;
    // 191 becomes 190 and stays breakable; 190 becomes None and the flag is dropped with it.
    setSide(side, level == 1 ? TileConst::None : getSide(side) + -1);
    setBreakable(side, level > 1);
    return true;
}
