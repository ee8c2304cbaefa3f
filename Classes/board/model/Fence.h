#pragma once

#include "board/level/TileConst.h"
#include "board/model/BoardTypes.h"

class TileMetaData;

/// The fences on the four sides of a cell. Only hasSide and isBreakable take TileSide::Any.
class Fence {
public:
    void initByConfig(const TileMetaData& tile);

    bool hasSide(TileSide side) const
    {
        return side == TileSide::Any ? _kinds != Kinds{} : getSide(side) != TileConst::None;
    }
    TileConst getSide(TileSide side) const { return isSingleSide(side) ? _kinds[toInt(side)] : TileConst::None; }
    void setSide(TileSide side, TileConst kind);
    bool isBreakable(TileSide side) const;
    void setBreakable(TileSide side, bool breakable);

    bool hasSideOpposite(TileSide side) const { return isSingleSide(side) && hasSide(opposite(side)); }
    bool isSideClosed() const;
    /// 1 to 3 for a breakable side, 0 without a fence.
    int getSideLevel(TileSide side) const;
    static int getSideOffsetX(TileSide side) { return stepAcross(side).col; }
    static int getSideOffsetY(TileSide side) { return stepAcross(side).row; }

    /// Takes one level off a breakable side; false when there is none to take.
    bool doBreak(TileSide side);

    bool operator==(const Fence&) const = default;

private:
    using Kinds = std::array<TileConst, kTileSides.size()>;

    std::array<bool, kTileSides.size()> _breakable{};
    Kinds _kinds{};
};
