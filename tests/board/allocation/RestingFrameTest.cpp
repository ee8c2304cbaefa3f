#include "board/model/BoardGeometry.h"
#include "tests/board/support/SoakLevels.h"
#include "tests/support/allocation/Allocations.h"
#include "tools/board_sim/headless/HeadlessGame.h"
#include "tools/board_sim/headless/Simulation.h"

#include <gtest/gtest.h>

#include <optional>

using test::getAllocationCount;

/// Beyond the seeds of the other levels.
constexpr int kSeedsApart = 100;

TEST(RestingBoard, AFrameAllocatesNothing)
{
    for (int level = test::kFirstMixedLevel; level <= test::kLastMixedLevel; ++level) {
        // A board may meet its target with the first move, and another seed gives another board.
        std::optional<HeadlessGame> game;
        for (int seed = level; !game || game->isOver(); seed += kSeedsApart) {
            seedGame(seed);
            game.emplace(test::soakLevel(level));
            game->open();
            const size_t beforeMove = getAllocationCount();
            const Swap swap = *Bot(Bot::Style::Random, seed).choose(game->board());
            game->board().trySwapItem(swap.from, swap.to);
            game->runToRest();
            ASSERT_GT(getAllocationCount(), beforeMove) << "allocations are not being counted";
        }

        const size_t atRest = getAllocationCount();
        game->step(20 * kFramesPerSecond); // long enough for two hints
        EXPECT_EQ(getAllocationCount(), atRest) << "level " << level;
        EXPECT_TRUE(game->board().isWaitingOperation);
    }
}
