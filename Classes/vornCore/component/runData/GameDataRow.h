#pragma once

#include "vornCore/component/animation/AnimationID.h"

#include <string>
#include <vector>

namespace vorn {

/// The tables of "gamedata.bin" that the game reads, by position.
enum class GameDataTable {
    Effects = 2,
    Maps = 3,
    Props = 4,
    GamePlay = 5,
    PrevProps = 7,
    Items = 8,
    Goods = 9,
    SignDays = 10,
    Dialogs = 12,
    Shop = 13,
    Teach = 14,
    Rewards = 15,
    MapGifts = 16,
};

/// A row of the loaded game data. The cells of a row that does not exist read as empty.
class GameDataRow {
public:
    GameDataRow(GameDataTable table, int row) : _table(int(table)), _row(row) {}
    static std::vector<GameDataRow> allOf(GameDataTable table);

    int value(int column) const;
    const std::string& text(int column) const;
    cc::AnimationID animation(int column) const;
    std::vector<GameDataRow> linkedRows() const;

private:
    int _table;
    int _row;
};

} // namespace vorn
