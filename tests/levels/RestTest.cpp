// The trial that the build gives every level: after each move the board must come back to rest.

#include "board/level/LevelConfig.h"
#include "board/level/LevelDataManager.h"
#include "board/level/LevelMapManager.h"
#include "board/model/Grid.h"
#include "tests/support/CompiledAssets.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tools/assetc/core/Files.h"
#include "tools/board_sim/headless/Simulation.h"

namespace {

using testing::HasSubstr;

constexpr const char* kFiveColours = R"(["blue", "green", "orange", "purple", "red"])";

constexpr const char* kPlainRow = ". . . . . . . . .";

/// `count` rows of the grid, the last of which is `last`.
std::string rowsEndingIn(int count, const std::string& last)
{
    std::string rows;
    for (int line = 1; line < count; ++line)
        rows += '"' + std::string(kPlainRow) + "\", ";
    return rows + '"' + last + '"';
}

/// A board of nine by nine cells of animals, whose top row makes what `producers` says. The items and the floors of
/// its bottom row may be given.
std::string restFaultUnder(const std::string& producers, const char* colours = kFiveColours,
                           const std::string& bottomItems = kPlainRow, const std::string& bottomFloors = kPlainRow)
{
    test::CompiledAssets assets;
    assets
        .source("levels/1.json", R"({"mode": "score", "moves": 20, "stars": [100000000, 200000000, 300000000],
                                     "colours": )" +
                                     std::string(colours) + R"(, "items": [)" + rowsEndingIn(kBoardRows, bottomItems) +
                                     R"(], "floors": [)" + rowsEndingIn(kBoardRows, bottomFloors) +
                                     R"(], "producers": [")" + producers + "\", " +
                                     rowsEndingIn(kBoardRows - 1, kPlainRow) + "]}")
        .compile();
    LevelMapManager levels;
    levels.initialize(assets.read("data/levels.json"));
    return Simulation::restFault(*LevelConfig::create(1, *levels.getMeta(1)));
}

/// The game that a fault names, or 0.
int gameNamedIn(const std::string& fault)
{
    const size_t at = fault.find("in game ");
    return at == fault.npos ? 0 : std::stoi(fault.substr(at + 8));
}

TEST(RestTrial, RefusesSpecialProducersThatKeepSettingEachOtherOff)
{
    const test::LogCapture log;
    // Each wrap that lands is set off by the next blast, and more fall in.
    EXPECT_THAT(restFaultUnder("* * * * * * * * *"),
                AllOf(HasSubstr("Level 1 does not come to rest: in game "), HasSubstr("a minute after a move")));
    EXPECT_TRUE(log.contains("Level 1, seed ")) << "the game that got stuck";
    // The same from the opening, where collect floors take wraps of their colour, which go off.
    EXPECT_THAT(
        restFaultUnder("* * * * * * * * *", kFiveColours, "B* B* B* B* B* B* B* B* B*", "cB cB cB cB cB cB cB cB cB"),
        HasSubstr("the board was still busy a minute after its opening"));
    EXPECT_EQ(restFaultUnder("a a a a * a a a a"), "");
}

TEST(RestTrial, RefusesOneWrapProducerOnFourColours)
{
    const test::LogCapture log;
    // One is fine on five colours. In the middle of four, it kept the board busy over a minute in 20 games of 250.
    EXPECT_THAT(restFaultUnder("a a a a * a a a a", R"(["blue", "green", "orange", "red"])"),
                HasSubstr("a minute after a move"));
}

TEST(RestTrial, RefusesAMoveThatKeepsThePlayerWaitingForMinutes)
{
    const test::LogCapture log;
    // Their boards come to rest in the end, but a move can take minutes.
    for (const char* producers : {"* * * * * * * a a", "* * * * * * a a a", "* * * * * a a a a", "- | * - | * - | *"})
        EXPECT_THAT(restFaultUnder(producers), HasSubstr("the board was still busy a minute after a move"))
            << producers;
}

TEST(RestTrial, PlaysEnoughGamesToFindARareWait)
{
    const test::LogCapture log;
    const std::string fault = restFaultUnder("* * * * a a a a a");
    EXPECT_GT(gameNamedIn(fault), 10) << fault;
    EXPECT_THAT(fault, HasSubstr(" of 250,"));
    EXPECT_EQ(log.count("Level 1, seed "), 1) << "the first such game alone, and no line from the workers";
}

TEST(RestTrial, PassesTheGameWithItsOneWrapProducer)
{
    LevelMapManager* levels = LevelMapManager::getInstance();
    levels->initialize(assetc::readFile(test::buildPath("Resources/data/levels.json")).value());
    constexpr int kRainOfBursts = 37;
    EXPECT_EQ(Simulation::restFault(*LevelDataManager::getInstance()->getLevelConfigByID(kRainOfBursts)), "");
}

} // namespace
