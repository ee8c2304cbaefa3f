#include "board/model/BoardGeometry.h"
#include "tests/board/support/SoakLevels.h"
#include "tools/board_sim/headless/HeadlessGame.h"
#include "tools/board_sim/headless/Simulation.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

int allocations = 0;

} // namespace

// Out of line, or the compiler takes the free() for a mismatched one.
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    return std::malloc(size);
}
[[gnu::noinline]] void* operator new(size_t size)
{
    return operator new(size, std::nothrow);
}
[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, size_t) noexcept
{
    std::free(block);
}

TEST(RestingBoard, AFrameAllocatesNothing)
{
    for (int level = test::kFirstMixedLevel; level <= test::kSoakLevelCount; ++level) {
        seedGame(level);
        HeadlessGame game(test::soakLevel(level));
        game.open();
        const int beforeMove = allocations;
        const Swap swap = *Bot(Bot::Style::Random, level).choose(game.board());
        game.board().trySwapItem(swap.from, swap.to);
        game.runToRest();
        ASSERT_GT(allocations, beforeMove) << "allocations are not being counted";

        const int atRest = allocations;
        game.step(20 * kFramesPerSecond); // long enough for two hints
        EXPECT_EQ(allocations, atRest) << "level " << level;
        EXPECT_TRUE(game.board().isWaitingOperation);
    }
}
