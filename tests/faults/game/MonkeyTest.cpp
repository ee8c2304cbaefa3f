#include "engine/core/Log.h"
#include "tests/faults/game/Campaign.h"
#include "tests/faults/game/Player.h"
#include "tests/support/ShippedLevels.h"

#include <gtest/gtest.h>

namespace {

constexpr int kInputsPerBurst = 125;

/// A monkey hardly ever wins, so a player takes turns with it, and hands back as the level's aftermath begins.
TEST(Monkey, LeavesAGameThatCanBePlayed)
{
    const int bursts = campaign::isFull() ? 20 : 2;
    const int inputs = bursts * kInputsPerBurst;
    // New players; the last teaching level and the first gift; then every chapter, the last level, and a player who
    // has won them all.
    const int last = test::shippedLevelCount();
    const auto topLevels =
        campaign::isFull() ? std::vector{1, 9, 5, last + 1, 1, 6, 19, 30, 1, 2, 13, 40, 1, 4, 24, last, 1, 7, 35, 45}
                           : std::vector{1, 9};

    std::vector<campaign::Trial> trials;
    for (int seed = 1; const int topLevel : topLevels) {
        const auto run = [=] {
            test::Player player({.topLevel = topLevel, .seed = seed});
            for (int burst = 0; burst < bursts; ++burst) {
                player.driver.monkey(kInputsPerBurst);
                if (burst % 2 == 0)
                    player.playToLevelEnd();
            }
            player.playLevel();
            player.playLevel(); // the first may have been under way
            return "";
        };
        trials.push_back({engine::format("%d inputs from level %d, seed %d", inputs, topLevel, seed++), run});
    }
    campaign::warmUp();
    campaign::run(trials);
}

} // namespace
