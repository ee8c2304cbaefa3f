#include "tools/board_sim/headless/SeedSearch.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace {

using testing::ElementsAre;

TEST(SeedSearch, FindsTheLowestFaultySeedOfEachTrial)
{
    const auto isFaulty = [](int trial, int seed) {
        const int faults[][3] = {{250, 9, 7}, {0, 0, 0}, {1, 2, 3}};
        return std::ranges::count(faults[trial], seed) > 0;
    };
    EXPECT_THAT(firstFaultySeeds(3, 250, isFaulty), ElementsAre(7, 0, 1));
    EXPECT_THAT(firstFaultySeeds(1, 6, [](int, int seed) { return seed == 7; }), ElementsAre(0));
}

TEST(SeedSearch, TriesTheShareOfAWorkerThatDiedAgainHere)
{
    const pid_t here = getpid();
    const auto isFaulty = [here](int, int seed) {
        if (seed == 5 && getpid() != here)
            _exit(3);
        return seed == 5 || seed == 40;
    };
    EXPECT_THAT(firstFaultySeeds(1, 50, isFaulty), ElementsAre(5));
}

} // namespace
