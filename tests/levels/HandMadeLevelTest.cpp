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

} // namespace
