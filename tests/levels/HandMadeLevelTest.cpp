// Levels files that the compiler did not make, which the game must still play soundly.

#include "board/level/LevelConfig.h"
#include "board/level/LevelMapManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tools/assetc/core/Files.h"
#include "tools/board_sim/headless/Simulation.h"

#include <gmock/gmock.h>

namespace {

// Its belt runs round through a flower, and a dandelion over ice lies on the first belt cell after it. Cut at the
// flower alone, the rest of the belt overwrote one cell and copied another after every move.
TEST(HandMadeLevels, LoseTheWholeBeltThatAFlowerCuts)
{
    const test::LogCapture log;
    LevelMapManager levels;
    levels.initialize(assetc::readFile(test::sourcePath("tests/levels/files/belt-through-a-flower.json")).value());
    const std::unique_ptr<LevelConfig> config = LevelConfig::create(1, *levels.getMeta(1));

    constexpr int kGames = 100;
    const Simulation::Result result = Simulation::run(*config, {.games = kGames, .style = Bot::Style::Greedy});
    EXPECT_EQ(result.violations, 0);
    EXPECT_EQ(result.stuck, 0);
    EXPECT_EQ(log.count("Level 1: \"tileMap\" has a conveyor that leads off the board or through a rafflesia, and "
                        "loses its whole belt"),
              kGames)
        << "once a game";
    EXPECT_EQ(log.count("does not match"), 0);

    seedGame(1);
    const HeadlessGame game(*config);
    for (const GameBoardData& cell : game.board().cells)
        EXPECT_EQ(cell.conveyor, TileConst::None) << cell.position().row << ", " << cell.position().col;
}

// Dig levels whose field is deeper than the board, with a flower where the field's moves cannot keep it whole, or
// belts or links that they cannot keep in place. Before, they read and wrote past the board's grids, or left quarters
// of a flower that never grew.
TEST(HandMadeLevels, RemoveWhatADigFieldCannotKeepWhole)
{
    const struct {
        const char* file;
        const char* fault;
    } cases[] = {
        {"dig-flower-deep-in-the-field.json", "\"digTileMap\" has a rafflesia below the board, which is removed"},
        {"dig-flower-that-the-field-brings-up.json",
         "\"digTileMap\" has a rafflesia below the board, which is removed"},
        {"dig-flower-across-the-last-row.json",
         "\"tileMap\" has a rafflesia without room for its four cells, which is removed"},
        {"dig-flower-that-the-field-cuts.json",
         "\"tileMap\" has a rafflesia that the dig field's move cuts, which is removed"},
        // Belts and links name their cells on the board, which the field's move shifts under them: kept, a belt led
        // off the top of the board, and links moved items between cells no longer theirs until the jewels left did
        // not match the count to dig.
        {"dig-belt-in-a-field-that-moves.json", "\"tileMap\" has belts in a dig field that moves, which are removed"},
        {"dig-link-in-a-field-that-moves.json", "\"trans\" has links in a dig field that moves, which are removed"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file);
        const test::LogCapture log;
        LevelMapManager levels;
        levels.initialize(assetc::readFile(test::sourcePath("tests/levels/files/") + each.file).value());
        const std::unique_ptr<LevelConfig> config = LevelConfig::create(1, *levels.getMeta(1));

        const Simulation::Result result = Simulation::run(*config, {.games = 100, .seed = 1000});
        EXPECT_EQ(result.violations, 0) << "no quarter of a flower is left without the rest of it, no jewel is lost";
        EXPECT_EQ(result.stuck, 0);
        EXPECT_GT(result.won, 0);
        EXPECT_EQ(log.count(std::string("Level 1: ") + each.fault), 1) << "once for the level, not once a game";
    }
}

} // namespace
