#pragma once

#include "board/level/TileConst.h"
#include "board/model/Grid.h"
#include "board/model/IntCoord.h"

#include <algorithm>
#include <array>

/// One quarter of a plant that covers two by two cells. It grows in its root, the top left quarter.
class Rafflesia {
public:
    enum class Type : int32_t { None = -1, Root = 0, Below = 1, Right = 2, BelowRight = 3 };
    static constexpr std::array kQuarters{Type::Root, Type::Below, Type::Right, Type::BelowRight};

    /// From the root to that quarter; (-1, -1) for None.
    static constexpr IntCoord offsetOf(Type type)
    {
        return type == Type::None ? IntCoord{} : IntCoord{int(type) % 2, int(type) / 2};
    }
    /// Whether the four cells of a plant rooted at `root` lie in `taken` and none is taken yet; if so, it takes them.
    /// Given the roots row by row, the first of two plants that overlap keeps its cells.
    static bool takeRoom(Grid<uint8_t>& taken, IntCoord root)
    {
        const auto isFree = [&](Type quarter) {
            const uint8_t* cell = taken.find(root + offsetOf(quarter));
            return cell && !*cell;
        };
        if (!std::ranges::all_of(kQuarters, isFree))
            return false;
        for (const Type quarter : kQuarters)
            taken[root + offsetOf(quarter)] = true;
        return true;
    }

    bool empty() const { return _state == TileConst::None; }
    void clear() { *this = {}; }
    void setState(TileConst state) { _state = state; }
    TileConst getState() const { return _state; }
    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }

    bool isRoot() const { return _type == Type::Root; }
    bool isRipe() const { return _state == TileConst::RafflesiaRipe; }
    int getLevel() const { return empty() ? 0 : rankOf(_state, TileConst::Rafflesia1); }
    /// False when it cannot grow.
    bool levelup()
    {
        if (_state < TileConst::Rafflesia1 || _state >= TileConst::RafflesiaRipe)
            return false;
        _state = _state + 1;
        return true;
    }

    IntCoord getOffset() const { return offsetOf(_type); }
    int getPositionX() const { return getOffset().col; }
    int getPositionY() const { return getOffset().row; }

private:
    TileConst _state = TileConst::None;
    Type _type = Type::None;
};
