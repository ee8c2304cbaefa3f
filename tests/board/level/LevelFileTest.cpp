/*
 * Checks how level data turns from text into the values that the board uses. It starts with the
 * number formats packed into single values, tile bits and transmission codes, then covers the list
 * of levels, and ends with the configuration of one level. Faulty input is part of nearly every
 * case: the readers are expected to log it, drop or replace the bad part and keep the rest.
 * LevelMapManager and LevelDataManager are reached through getInstance(), so what one test loads
 * into them outlives it.
 */
#include "board/level/BaseTransmission.h"
#include "board/level/BigIntTools.h"
#include "board/level/LevelDataManager.h"
#include "board/level/LevelMapManager.h"
#include "tests/board/support/TextBoard.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Takes the keys without their outer braces. The level is always number 7, which is why the log
// checks below look for "Level 7: ".
LevelConfig configOf(const std::string& keys)
{
    LevelGameData data;
    data.fromJson(("{" + keys + "}").c_str(), 7);
    LevelConfig config;
    config.loadConfig(7, data);
    return config;
}

TEST(TileProperties, AreTheBitsOfTheCellsNumber)
{
    // Bit n of the number stands for property n: 12 is binary 1100 and gives 2 and 3. Bit 0 is not
    // reported when set, as "1" shows, while zero and negative numbers give property 0 alone. Only
    // 256 bits are kept, so the last case loses its top bit and leaves 2, which is property 1.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"0", {0}},
        {"", {0}},
        {"-6", {0}},
        {"1", {}},
        {"0012 ", {2, 3}},
        {"4294967298", {1, 32}},
        {"57896044618658097711785492504343953926634992332820282019728792003956564819968", {255}},
        {"115792089237316195423570985008687907853269984665640564039457584007913129639938", {1}}, // 2^256 + 2
    };
    for (const auto& [text, expected] : cases) {
        const TileMetaData tile = TileMetaData::convertFromBitToTileIndex(text, 0, 0);
        std::vector<int> properties;
        // Asking beyond 255 shows that properties without a bit are answered with false.
        for (int property = 0; property < 300; ++property)
            if (tile.hasProperty(TileConst(property)))
                properties.push_back(property);
        EXPECT_EQ(properties, expected) << text;
    }
    // 0xFFFFF is 1048575, or 22, 17, 3 and 3 in base 36, written MH33. Digits are read in either
    // case.
    EXPECT_EQ(BigIntTools::bigInt2str(BigIntTools::str2bigInt("ffFFf", 16, 1), 36), "MH33");
    // 95 * 94 has the digits 94 and 0 in base 95, so '-' stands for the highest digit.
    EXPECT_EQ(BigIntTools::bigInt2str(BigIntTools::int2bigInt(95 * 94, 32, 0), 95), "-0");
}

TEST(Transmission, DecodesItsCode)
{
    // The start's row and column sit at bits 22 and 18, the end's at 12 and 8. Length counts both
    // end cells: columns 1 to 5 make 5, and a link within one cell has length 1. The last code
    // also sets bit 31, which makes the int negative and must not leak into the start type.
    const struct {
        uint32_t code;
        TransmissionDirection direction;
        float length;
    } cases[] = {{0, TransmissionDirection::Down, 1},
                 {2u << 22 | 1 << 18 | 2 << 12 | 5 << 8, TransmissionDirection::Right, 5},
                 {6u << 22 | 3 << 18 | 2 << 12 | 3 << 8, TransmissionDirection::Up, 5},
                 {1u << 31 | 4 << 22 | 7 << 18 | 4 << 12, TransmissionDirection::Left, 8}};
    for (const auto& each : cases) {
        const auto link = BaseTransmission::create(int(each.code));
        EXPECT_EQ(link->getDirection(), each.direction);
        EXPECT_EQ(link->getTransLength(), each.length);
        EXPECT_EQ(link->getstartType(), 0);
    }
}

TEST(LevelFile, KeepsTheSoundRecordsByNumber)
{
    test::LogCapture log;
    LevelMapManager& levels = *LevelMapManager::getInstance();
    // The later record for level 2 replaces the earlier one. The bare 17 and level 5, which has no
    // game data, are left out. Level 3 has one target, which fills all three stars, and its mode
    // name differs in case, so it counts as no mode.
    levels.initialize(R"([{"totalLevel":2,"gameData":{"scoreTargets":[1,2,3]}}, 17, {"totalLevel":5},
                          {"totalLevel":2,"gameData":{"gameModeName":"seaOrder","scoreTargets":[10,20,30,40]}},
                          {"totalLevel":3,"gameData":{"gameModeName":"SeaOrder","scoreTargets":[10]}}])");
    // This text breaks off, and the levels already read must survive it.
    levels.initialize("[{");

    EXPECT_THAT(levels.getMeta(2)->starScores, ElementsAre(10, 20, 30));
    EXPECT_EQ(levels.getMeta(2)->fourthScore, 40);
    EXPECT_THAT(levels.getMeta(3)->starScores, ElementsAre(10, 10, 10));
    EXPECT_EQ(levels.getGameModeType(2), GameModeId::SeaOrder);
    EXPECT_EQ(levels.getGameModeType(3), GameModeId::None);
    EXPECT_TRUE(log.contains("Level 3: \"scoreTargets\"") && log.contains("Level 5: \"gameData\""));

    LevelDataManager& configs = *LevelDataManager::getInstance();
    EXPECT_EQ(configs.getLevelConfigByID(2), configs.getLevelConfigByID(2));
    EXPECT_EQ(configs.getLevelConfigByID(5), nullptr);
    EXPECT_EQ(levels.getLevelCount(), 2) << "asking for a level must not add it";
}

TEST(LevelFile, AValueOfTheWrongTypeIsLoggedAndLeftOut)
{
    test::LogCapture log;
    const LevelConfig config = configOf(R"("moveLimit":"9", "timeLimit":1.5, "scoreTargets":[1,null,3], "trans":4,
        "specialAnimalMap":[[2,"x",4],7,[8]], "portals":[[[0,"1"]],[[2,3],[4,5]]], "dropRules":[3,{"itemID":13}])");
    EXPECT_EQ(config.moveLimit + config.timeLimit, 0);
    EXPECT_THAT(config.scoreTargets, ElementsAre(1, 3));
    // In a map, a bad cell becomes 0 and a bad row becomes empty, so that everything after it
    // keeps its position. Lists without positions, such as scoreTargets and portals, drop the bad
    // entry instead.
    EXPECT_EQ(config.specialAnimalMap, (IntRows{{2, 0, 4}, {}, {8}}));
    EXPECT_THAT(config.portals, ElementsAre(IntRows{{2, 3}, {4, 5}}));
    ASSERT_EQ(config.dropRules.size(), 1u);
    EXPECT_EQ(config.dropRules[0].dropNum, 1);
    // Seven keys hold a fault. specialAnimalMap holds two, and still adds only one message.
    EXPECT_EQ(log.count("Level 7: "), 7);
}

TEST(LevelConfig, DecodesRoostsAndTakesOnlyItsModesKeys)
{
    const std::string keys = R"("roosts":["9_10000_3","10000_2_4_7","5__2_","6"], "orderList":[{"k":"1_1","v":3}],
                                "ingredients":4, "digTileMap":[["2"]], "gameModeName":)";
    const LevelConfig dropDown = configOf(keys + R"("Dropdown")");
    // The number 10000 and a missing number both read as 0, and a fourth number is ignored. The
    // entry "6" is too short and is dropped.
    EXPECT_THAT(dropDown.roosts, ElementsAre(Roost{9, 0, 3}, Roost{0, 2, 4}, Roost{5, 0, 2}));
    EXPECT_EQ(dropDown.ingredients, 4);
    // The keys never mention this value: Dropdown reads it as 0, while Boss keeps the default of
    // 1.
    EXPECT_EQ(dropDown.numIngredientsOnScreen, 0);
    EXPECT_TRUE(dropDown.orderList.empty() && dropDown.digTileGrid.empty());

    const LevelConfig boss = configOf(keys + R"("Boss")");
    EXPECT_EQ(boss.orderList.size(), 1u);
    EXPECT_EQ(boss.ingredients, 0);
    EXPECT_EQ(boss.numIngredientsOnScreen, 1);
}

TEST(LevelConfig, AnOversizeMapWithNothingElseStillPlays)
{
    // Builds 11 rows of 11 cells, more than a board takes.
    std::string row = R"(["2")";
    for (int col = 1; col < 11; ++col)
        row += R"(,"2")";
    std::string map = row + "]";
    for (int rows = 1; rows < 11; ++rows)
        map += "," + row + "]";

    test::LogCapture log;
    test::TextBoard game(configOf(R"("tileMap":[)" + map + "]"));
    EXPECT_TRUE(game.open());
    EXPECT_TRUE(game->isWaitingOperation);
    for (const char* key : {"tileMap", "specialAnimalMap", "numberOfColours"})
        EXPECT_TRUE(log.contains(std::string("Level 7: \"") + key)) << key;
}

} // namespace
