// The game's own levels, played by the greedy bot with fixed seeds.

#include "board/level/LevelDataManager.h"
#include "board/level/LevelMapManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/ShippedLevels.h"
#include "tools/assetc/core/Files.h"
#include "tools/board_sim/headless/Simulation.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

constexpr int kTeachingLevels = 5;

/// A build without optimisation is too slow for statistics, and only checks that a game is sound.
#ifdef NDEBUG
constexpr bool kMeasuresRates = true;
#else
constexpr bool kMeasuresRates = false;
#endif

const LevelConfig& level(int number)
{
    LevelMapManager* levels = LevelMapManager::getInstance();
    if (levels->getLevelCount() == 0)
        levels->initialize(assetc::readFile(test::buildPath("Resources/data/levels.json")).value());
    EXPECT_EQ(levels->getLevelCount(), test::shippedLevelCount());
    return *LevelDataManager::getInstance()->getLevelConfigByID(number);
}

/// What the lost games left undone, a target a line.
std::string undone(const Simulation::Result& result)
{
    std::string text = "What the lost games left undone:";
    for (const std::string& line : result.undoneLines())
        text.append("\n  ").append(line);
    return text;
}

int threeStarWins(const Simulation::Result& result, const LevelConfig& config)
{
    return int(
        std::ranges::count_if(result.winningScores, [&](int score) { return score >= config.scoreTargets.back(); }));
}

class Balance : public testing::TestWithParam<int> {};

TEST_P(Balance, TheLevelIsSoundAndFair)
{
    // The hardest levels are won about 40% of the time: over this many games, four standard deviations above the limit.
    constexpr int kGames = kMeasuresRates ? 100 : 1;
    const test::LogCapture log;
    const LevelConfig& config = level(GetParam());
    const Simulation::Result result = Simulation::run(config, {.games = kGames, .style = Bot::Style::Greedy});

    EXPECT_EQ(result.stuck, 0);
    EXPECT_EQ(result.violations, 0);
    EXPECT_THAT(log.lines, testing::IsEmpty());
    EXPECT_THAT(result.winningScores, testing::Each(testing::Ge(config.scoreTargets.front()))) << "a win earns a star";
    if (!kMeasuresRates)
        return;
    EXPECT_GE(100 * result.won / kGames, GetParam() <= kTeachingLevels ? 95 : 20) << undone(result);
    EXPECT_THAT(result.winningScores, testing::Contains(testing::Ge(config.scoreTargets.back()))) << "three stars";
    if (GetParam() <= kTeachingLevels)
        return;
    // Past the first levels, three stars take some skill: swiping at random must not earn them as a rule.
    const Simulation::Result swipes =
        Simulation::run(config, {.games = kGames, .style = Bot::Style::Random, .checks = false});
    EXPECT_LT(2 * threeStarWins(swipes, config), kGames)
        << "random swipes earn three stars in " << threeStarWins(swipes, config) << " of " << kGames << " games";
}

INSTANTIATE_TEST_SUITE_P(Levels, Balance, testing::Range(1, test::shippedLevelCount() + 1),
                         testing::PrintToStringParamName());

TEST(Difficulty, RisesClearlyFromTheStartToTheEnd)
{
    if (!kMeasuresRates)
        GTEST_SKIP() << "needs the release build";
    const auto percentWonOfTenFrom = [](int first) {
        constexpr int kLevels = 10;
        constexpr int kGames = 50;
        int won = 0;
        for (int number = first; number < first + kLevels; ++number)
            won += Simulation::run(level(number), {.games = kGames, .style = Bot::Style::Greedy, .checks = false}).won;
        return 100 * won / (kLevels * kGames);
    };
    const int middle = percentWonOfTenFrom(21);
    EXPECT_GT(percentWonOfTenFrom(1), middle + 10);
    EXPECT_GT(middle, percentWonOfTenFrom(test::shippedLevelCount() - 9) + 5) << "the last ten";
}

} // namespace
