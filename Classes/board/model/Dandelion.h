#pragma once

#include "board/level/TileConst.h"

#include <algorithm>

/// A cover that grows with every hit and, once ripe, turns animals into the item under it.
class Dandelion {
public:
    static constexpr int kRipeLevel = 5;

    bool empty() const { return _state == TileConst::None; }
    void clear() { *this = {}; }
    void reset() { _level = 1; }
    void setState(TileConst state) { _state = state; }
    TileConst getState() const { return _state; }

    bool isRipe() const { return _level == kRipeLevel; }
    int getLevel() const { return _level; }
    /// Returns how many of the `levels` it could rise.
    int levelup(int levels)
    {
        const int gained = std::clamp(levels, 0, kRipeLevel - _level);
        _level += gained;
        return gained;
    }

private:
    TileConst _state = TileConst::None;
    int _level = 1;
};
