/*
 * Plays the game by touch and compares what a player meets with what the game records: music, Java
 * calls, level reports, scores and the top level. Sessions that must outlast a restart run in a
 * save folder through runEarlierSession(), and a later launch reads the same folder. takeCalls()
 * and reports.take() give only what has come since their last call, so each check covers one
 * stretch of play, and moving or dropping one changes what the next must expect. The helpers
 * return void, as ASSERT_ macros need, and a fatal failure leaves only the helper that it is in.
 */
#include "board/level/LevelMapManager.h"
#include "board/model/GameBoardLogic.h"
#include "platform/progress/UserManager.h"
#include "screens/GameData.h"
#include "tests/game/Player.h"
#include "tests/support/SaveFolder.h"
#include "tests/support/ShippedLevels.h"
#include "tests/support/game/LackingAssets.h"

using namespace testing;
using drive::screen::isShown;
using std::to_string;
using test::Player;

namespace {

// As takeCalls() gives it: the name of the call and then its argument.
constexpr const char* kInterstitial = "delayShowInterstitial 1";

/// Wins the level that has just started, at the first attempt.
void expectReportedWin(Player& player, int number)
{
    // Expects that calls and reports were taken before the level began. For level 3 the calls must
    // then be exactly "sendLevelLog 3 0" and "showBanner".
    const std::string level = to_string(number);
    EXPECT_EQ(player.getMusic(), "music_game");
    EXPECT_THAT(player.takeCalls(), ElementsAre("sendLevelLog " + level + " 0", "showBanner"));
    EXPECT_THAT(player.reports.take(), ElementsAre("StartLevelVer " + level));

    // The start report has been taken by now, so the list after the win holds just the two reports
    // that the play itself caused.
    ASSERT_TRUE(player.play());
    EXPECT_THAT(player.reports.take(),
                ElementsAre(StartsWith("LevelPopCountVer " + level + " rest_steps "), "LevelSuccessVer " + level));
}

// Level 1 follows the cover directly, so it needs awaitTurn() and no begin(). The later ones are
// offered by a form first, which begin() takes to the first move.
void playTheTeachingLevels(Player& player)
{
    player.passCover();
    EXPECT_EQ(player.getMusic(), "music_map");
    EXPECT_THAT(player.takeCalls(), ElementsAre("hideBanner", "hideBanner")) << "at the launch and on the cover";
    player.awaitTurn();

    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        if (level > 1)
            player.begin();
        expectReportedWin(player, level);
        EXPECT_TRUE(isShown("map")) << "a teaching level has no win form";
        EXPECT_EQ(player.getMusic(), "music_map");
        EXPECT_THAT(player.takeCalls(), ElementsAre("sendLevelLog " + to_string(level) + " 1", "hideBanner"));
        if (level > 1)
            player.driver.await("tools");
    }
}

void playUpToLevelSeven(Player& player)
{
    drive::Driver& driver = player.driver;
    playTheTeachingLevels(player);

    // After level 5 these forms stand between the map and level 6, and each must be closed in this
    // order before begin() finds the one that offers the level.
    driver.press("get_tips", "bt1");
    driver.press("preprop_ad", "bt1");
    player.begin();
    EXPECT_NE(GameData::getInstance().prevPropId, 0);
    expectReportedWin(player, 6);
    driver.press("win", "bt2");

    driver.press("rate_us", "bt2");
    driver.press("rate_us", "bt1");
    // Covers everything from the win of level 6 to the rating: the last figure of sendLevelLog is
    // 1 for a win, where the start of a level logs 0.
    EXPECT_THAT(player.takeCalls(), ElementsAre("sendLevelLog 6 1", "closeSaffrelBannerAd", "hideBanner", "rateApp"));
    driver.press("preprop_ad", "bt1");
    player.begin();
    // The session ends with level 7 begun but not won, which is the state that the resuming test
    // relies on.
    EXPECT_THAT(player.takeCalls(), ElementsAre(kInterstitial, StartsWith("trackEvent standby_giftclick"),
                                                "sendLevelLog 7 0", "showBanner"));
}

TEST(Progress, ANewPlayerIsLedToLevelSevenAndResumesThere)
{
    const test::SaveFolder save;
    ASSERT_NO_FATAL_FAILURE(test::runEarlierSession(save.path(), playUpToLevelSeven));

    Player player(save.path());
    player.passCover();
    player.driver.await("map");
    EXPECT_THAT(player.getSettledPopUps(), IsEmpty());
    // Six levels won make level 7 the top one. It has been started but has no score yet, hence six
    // scores.
    EXPECT_EQ(player.driver.stats().topLevel, 7);
    EXPECT_EQ(UserManager::getInstance().scores.size(), 6u);

    player.chooseLevel(7);
    // These steps are made one by one, because begin() goes on to the first move and awaitTurn()
    // closes the guide, so a guide shown twice would go unnoticed.
    player.driver.press("standby", "bt3");
    player.driver.await("goal");
    player.driver.frames(600);
    EXPECT_THAT(player.getSettledPopUps(), IsEmpty()) << "the guide has been seen";
    // This player has a report server of its own, so the start that the earlier session reported
    // cannot be counted here.
    EXPECT_THAT(player.reports.take(), ElementsAre("StartLevelVer 7"));
}

TEST(Progress, WinningTheLastLevelLeavesAMapThatWorks)
{
    const int last = test::shippedLevelCount();
    Player player;
    player.resumeAt(last);
    ASSERT_EQ(LevelMapManager::getInstance()->getLevelCount(), last);
    player.chooseLevel(last);
    player.begin();
    // One attempt may be lost, so this plays until the level is won.
    player.win();

    // Drops the calls of however many attempts that took, so that the next check sees only what
    // leaving the win form causes.
    player.takeCalls();
    player.driver.press("win", "bt2");
    player.driver.await("tip_clear");
    EXPECT_THAT(player.takeCalls(), ElementsAre("closeSaffrelBannerAd", kInterstitial, "showBanner", "hideBanner"));

    player.driver.press("map", "bt1");
    player.driver.press("setting", "bt1");
    player.chooseLevel(last);
    player.begin();
    EXPECT_EQ(GameData::getInstance().levelId, last);
}

/// The first map page holds the first levels and the teaching chapter; without it the map would keep a new player under
/// its clouds. No launch without it gets to the cover: each names the page, and the save stays as it was.
TEST(Progress, WithoutTheFirstMapPageNoLaunchGetsToTheCover)
{
    // A plain RecordedGame, since the destructor of Player fails the test when an asset has been
    // missed, as is intended here.
    const auto launch = [](const std::string& saveFolder) {
        return std::make_unique<test::RecordedGame>(host::Options{
            .size = engine::Size(480, 854), .assetFolder = test::buildPath("Resources"), .saveFolder = saveFolder});
    };
    const auto expectRefusal = [&](const std::string& saveFolder) {
        const auto game = launch(saveFolder);
        // Lasts until this lambda returns, so the launch at the end of the test has the page
        // again.
        const test::LackingAssets lacking({"background1.tmx"});
        EXPECT_THAT([&] { game->driver.await("cover"); },
                    ThrowsMessage<std::runtime_error>(EndsWith("/background/background1.tmx is missing or damaged")));
    };
    const test::SaveFolder save;
    ASSERT_NO_FATAL_FAILURE(test::runEarlierSession(save.path(), [](Player& player) {
        player.passCover();
        player.awaitTurn();
        ASSERT_TRUE(player.play());
        player.driver.await("standby");
    }));
    expectRefusal(save.path());
    const test::SaveFolder newPlayer;
    expectRefusal(newPlayer.path());

    const auto game = launch(save.path());
    game->driver.press("cover", "bt1");
    game->driver.await("map");
    // Level 1 was won before the refused launch, so the top level must still be 2.
    EXPECT_EQ(game->driver.stats().topLevel, 2);
}

constexpr int kLevelsInAShard = 5;

// The parameter is the first level of a shard. With 12 levels the shards would start at 1, 6 and
// 11.
struct Levels : TestWithParam<int> {};

TEST_P(Levels, ArePlayedFromTheMapAndBackWithNothingMissing)
{
    // Cuts the last shard short: of 12 levels, the shard from 11 would reach to 15 and so ends at
    // 12.
    const int last = std::min(GetParam() + kLevelsInAShard - 1, test::shippedLevelCount());
    Player player;
    player.resumeAt(last + 1); // so that a loss does not bar the next one

    for (int level = last; level >= GetParam(); --level) {
        SCOPED_TRACE(level);
        player.chooseLevel(level);
        player.driver.press("preprop_ad", "bt1");
        player.begin();
        ASSERT_EQ(GameData::getInstance().levelId, level);

        // Either outcome will do, since the aim is to get through each level and back to the map;
        // a missed asset fails the test when the player is destroyed.
        if (player.play()) {
            const int firstStar = LevelMapManager::getInstance()->getMeta(level)->starScores[0];
            EXPECT_GE(UserManager::getInstance().getUserScore(level), firstStar);
            player.driver.press("win", "bt2");
        } else {
            player.declineAnyOffer();
            player.driver.press("retry", "bt2");
        }
        player.driver.await("map");
    }
}

// The last shard holds what is left over, however many levels there are.
INSTANTIATE_TEST_SUITE_P(Five, Levels, Range(1, test::shippedLevelCount() + 1, kLevelsInAShard),
                         PrintToStringParamName());

} // namespace
