#pragma once

#include "board/level/LevelGameData.h"
#include "board/level/Roost.h"
#include "board/level/TileMetaData.h"

#include <memory>

struct LevelMapMeta;

/// A level in the form that a board is built from. Its tile grids never exceed the board's width, nor `tileGrid` its
/// height; they may be smaller.
struct LevelConfig {
    /// The most moves, seconds or rabbits that a level keeps, since the board keeps a timer for each move that is left
    /// and multiplies these counts. A larger count is cut to it, with a line in the log.
    static constexpr int kMostCount = 9999;

    static std::unique_ptr<LevelConfig> create(int level, const LevelMapMeta& meta);
    void loadConfig(int level, const LevelGameData& data);

    /// How many cells of `tileGrid` have the property.
    int propertyCount(TileConst property) const;
    /// The cell's value in `specialAnimalMap`, 0 where the map has none. Bit n stands for AnimalTypeConfig n.
    int animalDefinition(IntCoord cell) const;

    std::vector<int> trans;
    std::vector<Roost> roosts;
    IntRows seaAnimalMap;
    IntRows seaFlagMap;
    TileRows tileGrid;
    IntRows specialAnimalMap;
    std::string gameModeName;
    int numberOfColours = 0;
    std::vector<int> scoreTargets;
    int randomSeed = 0;
    std::vector<IntRows> portals;
    int level = 0;
    std::vector<DropRule> dropRules;
    int moveLimit = 0;
    int timeLimit = 0;
    std::vector<Order> orderList;
    int ingredients = 0;
    int numIngredientsOnScreen = 1;
    int ingredientSpawnDensity = 15;
    TileRows digTileGrid;
    /// Where the grids of the level's source begin on the board, so that a tool can name a cell as the source counts
    /// it. The board's own cells where the file does not say. The game itself never reads it.
    IntCoord gridOrigin{0, 0};
    /// Shared by the games of the level, which tell through it what only play shows.
    std::shared_ptr<LevelFaultLog> playFaults = std::make_shared<LevelFaultLog>();
};
