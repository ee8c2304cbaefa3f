#pragma once

#include "board/level/TileConst.h"
#include "board/model/BoardTypes.h"
#include "board/model/GameItemOrderData.h"
#include "board/model/Grid.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace assetc {

/// A level as its source describes it. Positions are those of the source's grids, which may be smaller than the board.
struct Level {
    struct Cell {
        std::set<TileConst> tiles;
        AnimalTypeConfig colour = AnimalTypeConfig::None;
        AnimalTypeConfig special = AnimalTypeConfig::None;
        int seaShape = 0;  ///< on the top left cell of a sea animal
        int seaAnimal = 0; ///< on every cell of a sea animal: its number, from 1

        bool has(TileConst tile) const { return tiles.contains(tile); }
        bool hasAny(const std::vector<TileConst>& family) const
        {
            return std::ranges::any_of(family, [this](TileConst tile) { return has(tile); });
        }
    };

    /// A straight run of a loop of links. Its last cell leads to the first of the run whose `door` is its `nextDoor`.
    struct Link {
        IntCoord start;
        IntCoord end;
        int door;
        int nextDoor;
    };

    struct Drop {
        TileConst item;
        bool isBatch; ///< otherwise single items, more than `moves` moves apart
        int moves;
        int count;
        int most;  ///< on the board at once; 0 for any number
        int total; ///< in the level; 0 for any number
    };

    struct Rabbits {
        int total = 0;
        int atOnce = 0;
        int movesApart = 0;
    };

    int number = 0;
    GameModeId mode = GameModeId::None;
    int moves = 0;
    int seconds = 0;
    int seed = 0;
    std::vector<int> stars;
    std::set<AnimalTypeConfig> colours;

    int rows = 0;
    int columns = 0;
    std::map<IntCoord, Cell> cells;       ///< without the holes
    std::map<IntCoord, IntCoord> portals; ///< the exit of each entrance
    std::map<IntCoord, IntCoord> belts;   ///< the cell to which each belt cell moves what it holds
    std::vector<Link> links;

    std::vector<GameItemOrderData> orders;
    Rabbits rabbits;
    std::vector<Drop> drops;
    std::map<AnimalTypeConfig, int> eggs; ///< how many animals an egg of each colour turns
    std::optional<int> dandelionSeeds;

    /// The cells that have a tile of the family.
    int count(const std::vector<TileConst>& family) const
    {
        return int(std::ranges::count_if(cells, [&](const auto& cell) { return cell.second.hasAny(family); }));
    }
    /// Whether a flower covers the cell. Its tile lies on its upper left cell alone.
    bool isInFlower(IntCoord at) const
    {
        for (const IntCoord root : CellRange(at - IntCoord{1, 1}, at))
            if (const auto cell = cells.find(root); cell != cells.end() && cell->second.has(TileConst::Rafflesia1))
                return true;
        return false;
    }
};

} // namespace assetc
