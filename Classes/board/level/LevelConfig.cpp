#include "board/level/LevelConfig.h"

#include "board/level/LevelMapManager.h"
#include "board/level/Tools.h"
#include "board/model/Grid.h"

#include <algorithm>
#include <limits>

namespace {

/// Stands for "any" in a roost entry, as 0 does.
constexpr int kAnyInRoostEntry = 10000;

TileRows readTiles(TextRows map, size_t maxRows, int level, const char* key)
{
    const auto cut = [&](auto& list, size_t limit) {
        if (list.size() <= limit)
            return;
        logLevelFault(level, key, "is larger than the board, and is cut to fit");
        list.resize(limit);
    };
    cut(map, maxRows);
    for (auto& row : map)
        cut(row, kBoardCols);
    return TileMetaData::convertArrayFromBitToTile(map);
}

std::vector<Roost> readRoosts(const std::vector<std::string>& entries, int level)
{
    const auto anyAsZero = [](int value) { return value == kAnyInRoostEntry ? 0 : value; };
    std::vector<Roost> roosts;
    for (const std::string& entry : entries) {
        const std::vector<int> numbers = Tools::splitNumbers(entry, "_");
        if (numbers.size() >= 3)
            roosts.push_back({anyAsZero(numbers[0]), anyAsZero(numbers[1]), numbers[2]});
        else if (numbers.size() == 2)
            roosts.push_back({.itemType = numbers[0], .count = numbers[1]});
        else
            logLevelFault(level, "roosts", "has an entry of fewer than two numbers");
    }
    return roosts;
}

/// The board keeps a timer for each move that is left, and multiplies these counts.
int readCount(int count, int level, const char* key)
{
    constexpr int kMost = 9999;
    const int held = std::clamp(count, -kMost, kMost);
    if (held != count)
        logLevelFault(level, key, "is out of range");
    return held;
}

} // namespace

std::unique_ptr<LevelConfig> LevelConfig::create(int level, const LevelMapMeta& meta)
{
    auto config = std::make_unique<LevelConfig>();
    config->loadConfig(level, meta.gameData);
    return config;
}

void LevelConfig::loadConfig(int levelNumber, const LevelGameData& data)
{
    level = levelNumber;
    gameModeName = data.gameModeName;
    numberOfColours = data.numberOfColours;
    tileGrid = readTiles(data.tileMap, kBoardRows, level, "tileMap");
    scoreTargets = data.scoreTargets;
    randomSeed = data.randomSeed;
    portals = data.portals;
    specialAnimalMap = data.specialAnimalMap;
    dropRules = data.dropRules;
    moveLimit = readCount(data.moveLimit, level, "moveLimit");
    timeLimit = readCount(data.timeLimit, level, "timeLimit");
    trans = data.trans;
    seaAnimalMap = data.seaAnimalMap;
    seaFlagMap = data.seaFlagMap;
    roosts = readRoosts(data.roosts, level);
    if (data.gridOrigin.size() == 2)
        gridOrigin = {data.gridOrigin[0], data.gridOrigin[1]};
    if (specialAnimalMap.empty())
        logLevelFault(level, "specialAnimalMap", "is missing, so every colour is left open");

    const GameModeId mode = LevelMapManager::getLevelGameModeByName(gameModeName);
    if (mode == GameModeId::Boss || mode == GameModeId::Order || mode == GameModeId::SeaOrder) {
        orderList = data.orderList;
    } else if (mode == GameModeId::DropDown) {
        ingredients = readCount(data.ingredients, level, "ingredients");
        numIngredientsOnScreen = readCount(data.numIngredientsOnScreen, level, "numIngredientsOnScreen");
        ingredientSpawnDensity = readCount(data.ingredientSpawnDensity, level, "ingredientSpawnDensity");
    } else if (hasDigField(mode)) {
        digTileGrid = readTiles(data.digTileMap, std::numeric_limits<size_t>::max(), level, "digTileMap");
    }
}

int LevelConfig::propertyCount(TileConst property) const
{
    int count = 0;
    for (const auto& row : tileGrid)
        for (const TileMetaData& tile : row)
            count += tile.hasProperty(property);
    return count;
}

int LevelConfig::animalDefinition(IntCoord cell) const
{
    const bool isMapped =
        size_t(cell.row) < specialAnimalMap.size() && size_t(cell.col) < specialAnimalMap[cell.row].size();
    return isMapped ? specialAnimalMap[cell.row][cell.col] : 0;
}
