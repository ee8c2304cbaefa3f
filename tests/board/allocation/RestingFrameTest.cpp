#include "board/model/BoardGeometry.h"
#include "tests/board/support/SoakLevels.h"
#include "tests/support/allocation/Allocations.h"
#include "tools/board_sim/headless/HeadlessGame.h"
#include "tools/board_sim/headless/Simulation.h"

#include <gtest/gtest.h>

using test::getAllocationCount;

TEST(RestingBoard, AFrameAllocatesNothing)
{
    for (int level = test::kFirstMixedLevel; level <= test::kLastMixedLevel; ++level) {
        seedGame(level);
        HeadlessGame game(test::soakLevel(level));
        game.open();
        const size_t beforeMove = getAllocationCount();
        const Swap swap = *Bot(Bot::Style::Random, level).choose(game.board());
        game.board().trySwapItem(swap.from, swap.to);
        game.runToRest();
        ASSERT_GT(getAllocationCount(), beforeMove) << "allocations are not being counted";

        const size_t atRest = getAllocationCount();
        game.step(20 * kFramesPerSecond); // long enough for two hints
        EXPECT_EQ(getAllocationCount(), atRest) << "level " << level;
        EXPECT_TRUE(game.board().isWaitingOperation);
    }
}
