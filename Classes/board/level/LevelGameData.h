#pragma once

#include <set>
#include <string>
#include <vector>

/// How often, and how many of, an item the producers emit. `itemID` is a TileConst.
struct DropRule {
    int thresholdSteps = 0;
    int itemID = 0;
    int maxNum = 0;
    int dropTotalNum = 0;
    int ruleType = 0;
    int dropNum = 1;
};

/// An order as the file has it: `k` is "kind_subkind", `v` the count.
struct Order {
    std::string k;
    int v = 0;
};

using IntRows = std::vector<std::vector<int>>;
using TextRows = std::vector<std::vector<std::string>>;

/// The "gameData" object of a level, a member per key.
struct LevelGameData {
    /// Reads the object's JSON text. A value of the wrong type keeps its default and is logged under `level`.
    void fromJson(const char* json, int level = 0);

    int addMoveBase = 0;
    int clearTargetLayers = 0;
    int confidence = 0;
    int addTime = 0;
    int numIngredientsOnScreen = 0;
    int ingredientSpawnDensity = 0;
    int replaceColorMaxNum = 0;
    int timeLimit = 0;
    int balloonFrom = 0;
    bool hasDropDownUFO = false;
    int pm25 = 0;
    int honeys = 0;
    int rabbitInitNum = 0;
    TextRows digTileMap;
    TextRows digTileMap2;
    IntRows digTileSpecialAnimalMap;
    std::vector<DropRule> dropRules;
    std::string gameModeName;
    int moveLimit = 0;
    int numberOfColours = 0;
    std::vector<IntRows> portals; ///< each a list of points (column, row), from the entrance to the exit
    int randomSeed = 0;
    std::vector<int> scoreTargets;
    std::vector<int> rewardTargets;
    IntRows specialAnimalMap;
    TextRows tileMap;
    IntRows seaAnimalMap;
    IntRows seaFlagMap;
    std::vector<Order> orderList;
    int ingredients = 0;
    int moveCollect = 0;
    std::vector<int> trans;
    std::vector<std::string> roosts;
    std::vector<int> gridOrigin; ///< row and column; see LevelConfig
};

/// Logs that the value of `key` in a level cannot be used as it stands.
void logLevelFault(int level, const char* key, const char* fault);

/// What only play shows of a level's faults, such as a flower that a dig field's move cuts, told once for the level as
/// it was read rather than once a game.
class LevelFaultLog {
public:
    void logOnce(int level, const char* key, const char* fault);

private:
    std::set<std::string> _told;
};
