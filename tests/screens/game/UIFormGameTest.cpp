/*
 * Plays the in-game form within the real game and checks what it shows, saves, reports and opens
 * next. Most tests start a level through play(), which skips the opening guide, then push the
 * board or the form straight to the moment of interest with lose() or passLevel(). The outcome is
 * read from the labels, the names of open pop-ups, the recorded Java calls and the shared user and
 * game data. That shared data outlives a level, so loops over several cases reset what they check.
 */
#include "screens/game/UIFormGame.h"

#include "board/level/LevelMapManager.h"
#include "board/model/GameBoardLogic.h"
#include "board_view/GameBoardView.h"
#include "platform/java/ClientSDK.h"
#include "platform/java/JavaClasses.h"
#include "platform/progress/UserManager.h"
#include "platform/reports/DcUtil.h"
#include "screens/GameData.h"
#include "screens/RuntimeConfigManager.h"
#include "tests/screens/game/GameFormFixture.h"
#include "tests/support/game/LackingAssets.h"
#include "tests/support/net/LoopbackServer.h"
#include "vornCore/component/runData/RDGamePlayConfig.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/label/UILabelBase.h"
#include "world_map/panels/LevelTargetPanel.h"

using namespace testing;
using drive::screen::getPopUpNames;
using vorn::UIFormGame;

namespace {

struct GameForm : test::GameFormFixture {
    static cc::UILabelBase& label(const char* name) { return *form().findElement<cc::UILabelBase>(name); }

    void lose()
    {
        // Both are needed for a loss: no moves are left, and the status tells the board that play
        // has ended.
        board().movesLeft = 0;
        board().setGamePlayStatus(GamePlayStatus::Ended);
    }
    static int firstLevelOf(GameModeId mode)
    {
        const LevelMapManager& levels = *LevelMapManager::getInstance();
        int level = 1;
        // The search stops at the last level, which is also the answer when no level has the mode.
        while (levels.getGameModeType(level) != mode && level < levels.getLevelCount())
            ++level;
        return level;
    }
};

TEST_F(GameForm, TheFirstGameOpensStepByStepWithoutAPauseButton)
{
    // Started directly and not through play(), which would mark the guide as seen and the first
    // visit as over.
    driver.start(1);
    EXPECT_THAT(getPopUpNames(), ElementsAre("goal"));
    // The last number tells the stage of the level: 0 here at the start, 1 after a win and 2 after
    // a loss in the tests below.
    EXPECT_THAT(javaCalls, IsSupersetOf({"sendLevelLog 1 0", "showBanner"}));
    EXPECT_FALSE(form().getBoardView()->isVisible());
    EXPECT_FALSE(form().findElement("bt1")->isVisible());
    EXPECT_EQ(label("tb2").getString(), "~ 1 ~");
    EXPECT_EQ(label("tb8").getString(), std::to_string(meta(1).gameData.moveLimit));

    driver.await("basic_th_1");
    EXPECT_FALSE(form().getBoardView()->isTakingTouches());
    driver.press("basic_th_1", "bt1");
    awaitMove();

    // The first run has shown the guide, so this one should reach the player's turn with no
    // pop-up.
    form().replayGame();
    awaitMove();
    EXPECT_THAT(getPopUpNames(), IsEmpty()) << "a guide is shown once";

    // Even a score of 1 passes the level. It was the newest one, so the top level goes from 1 to 2
    // and the next one counts as unlocked.
    form().passLevel(1);
    driver.await("map");
    EXPECT_FALSE(user.getUserRef().isFirstTimeEnterGame || game.transitionReveal);
    EXPECT_TRUE(game.levelUnlocked);
    EXPECT_EQ(user.getUserRef().topLevelId, 2);
}

TEST_F(GameForm, TheMoveCounterTurnsRedAtFive)
{
    play(1, 1);
    // Two labels take turns: at 6 moves tb8 is shown, at 5 tb1 replaces it. The text of tb1 is
    // kept up to date even while it is hidden.
    for (const int moves : {6, 5}) {
        form().setMoveCountCallback(moves);
        EXPECT_EQ(label("tb8").isVisible(), moves == 6);
        EXPECT_EQ(label("tb1").isVisible(), moves == 5);
        EXPECT_EQ(label("tb1").getString(), std::to_string(moves));
    }
}

/// Gives the game-play table other fall values for as long as it lives.
class FallTuningChange {
public:
    // The member is initialised before the body runs, so the shipped values are read before they
    // are overwritten.
    explicit FallTuningChange(const FallTuning& changed) : _shipped(read()) { write(changed); }
    ~FallTuningChange() { write(_shipped); }

private:
    static vorn::RDGamePlayConfig& table()
    {
        // The manager gives out the loaded table as const. The cast changes it in place, so
        // whoever reads the table afterwards sees the new values until the destructor puts the old
        // ones back.
        return const_cast<vorn::RDGamePlayConfig&>(*vorn::RunDataManager::getInstance().get<vorn::RDGamePlayConfig>());
    }
    static FallTuning read() { return {table().tuning0, table().tuning1, table().tuning2, table().tuning3}; }
    static void write(const FallTuning& tuning)
    {
        // Both sides are tuples of references, so the values are assigned pair by pair. The order
        // has to agree with read(): tuning0 goes with initialSpeed and tuning3 with
        // portalEntrySpeed.
        std::tie(table().tuning0, table().tuning1, table().tuning2, table().tuning3) =
            std::tie(tuning.initialSpeed, tuning.acceleration, tuning.maxSpeed, tuning.portalEntrySpeed);
    }

    FallTuning _shipped;
};

TEST_F(GameForm, ItemsFallAsTheGamePlayTableSays)
{
    // The change has to be in place before play() starts the level, and it has a name so that it
    // lasts to the end of the test.
    const FallTuningChange change({5, 1.5f, 30, 9});
    play(2, 2);
    const FallTuning& tuning = board().fallTuning;
    EXPECT_THAT(std::tie(tuning.initialSpeed, tuning.acceleration, tuning.maxSpeed, tuning.portalEntrySpeed),
                FieldsAre(5, 1.5f, 30, 9));
}

TEST_F(GameForm, ItemsFallAsUsualWhenTheGamePlayTableHasNoSpeeds)
{
    const FallTuningChange change({0, 0, 0, 0});
    play(2, 2);
    const FallTuning& tuning = board().fallTuning;
    // A default-made FallTuning holds the values that a table full of zeros should fall back to.
    const FallTuning usual;
    EXPECT_THAT(std::tie(tuning.initialSpeed, tuning.acceleration, tuning.maxSpeed, tuning.portalEntrySpeed),
                FieldsAre(usual.initialSpeed, usual.acceleration, usual.maxSpeed, usual.portalEntrySpeed));
}

TEST_F(GameForm, ThePauseButtonClearsARealBannerOnly)
{
    // Starts the level anew for each rate, since the button's place is read after a fresh start.
    const auto heightWithBanner = [&](float rate) {
        driver.getJava().defineConstant(JavaClasses::kAdsController, "getBannerInScreenRate", rate);
        driver.start(1);
        return form().findElement("bt1")->getPositionY();
    };
    const float usual = heightWithBanner(0);
    // A rate of 75 is not taken for a banner and leaves the button where a rate of 0 does, whereas
    // 0.1 below raises it.
    EXPECT_EQ(heightWithBanner(75), usual);
    EXPECT_EQ(UIFormGame::SettingsDelY, 0);

    const float raised = heightWithBanner(0.1f);
    EXPECT_FLOAT_EQ(raised, form().findElement("bt1")->getContentSize().height / 2 + 128 + 10);
    // The static offset holds just the distance by which the button was raised, and it was 0 while
    // the button stood in its usual place.
    EXPECT_FLOAT_EQ(UIFormGame::SettingsDelY, raised - usual);
}

TEST_F(GameForm, ATimedLevelStartsWithoutTargetsCountsOnlyPlayAndOffersNoMoves)
{
    const int level = firstLevelOf(GameModeId::Classic);
    play(level, 30);
    EXPECT_TRUE(form().findElement("scoreGoal")->isVisible());

    EXPECT_LT(board().elapsedTime, 0.1f) << "the clock stands during the opening";
    driver.frames(60);
    driver.press("battleui", "bt1");
    // One second of play comes before the pause and five seconds' worth of frames within it. A
    // clock that ran on would show about 6 instead of 1.
    driver.frames(300);
    EXPECT_NEAR(board().elapsedTime, 1, 0.2) << "and during a pause";
    driver.back();
    driver.frames(60);

    // Setting the clock to its limit ends the level. The pop-up is then the retry form at once,
    // with no offer of more moves before it.
    board().elapsedTime = float(board().timeLimit);
    driver.waitUntil([] { return !getPopUpNames().empty(); }, "a pop-up");
    EXPECT_THAT(getPopUpNames(), ElementsAre("retry"));
}

TEST_F(GameForm, TheHudAndTheGoalShowWhatTheLevelIsPlayedFor)
{
    // No shipped level is a boss level: an order level is played as one, as its record is read anew for each case.
    const int boss = firstLevelOf(GameModeId::Order);
    const_cast<LevelMapMeta&>(meta(boss)).gameData.gameModeName = "Boss";
    const int moves = firstLevelOf(GameModeId::ClassicMoves), timed = firstLevelOf(GameModeId::Classic);
    const struct {
        int level;
        const char* caption;
        int count;
        bool scoreGoal;
    } cases[] = {
        {moves, "movesCaption", meta(moves).gameData.moveLimit, true},
        {timed, "timeCaption", meta(timed).gameData.timeLimit, true},
        {boss, "movesCaption", meta(boss).gameData.moveLimit, false},
    };
    for (const auto& [level, caption, count, scoreGoal] : cases) {
        SCOPED_TRACE(level);
        // play() is not used here, as it waits for the player's turn and the goal pop-up has to be
        // looked at before that.
        user.setIsFirstTimeEnterGame(false);
        user.setTopLevelId(30);
        driver.start(level);
        driver.await("goal");
        EXPECT_EQ(label("tb8").getString(), std::to_string(count));
        EXPECT_TRUE(form().findElement(caption)->isVisible());
        // The two booleans add up to 1 only when exactly one caption is shown.
        EXPECT_EQ(form().findElement("movesCaption")->isVisible() + form().findElement("timeCaption")->isVisible(), 1);
        EXPECT_EQ(form().findElement("scoreGoal")->isVisible(), scoreGoal);
        EXPECT_EQ(cc::UIManager::getInstance().getPopUpForm("goal")->findElement("scoreGoal")->isVisible(), scoreGoal);
    }
}

TEST_F(GameForm, ALevelThatDoesNotExistLeadsBackToTheMap)
{
    game.levelId = 9999;
    vorn::RuntimeConfigManager::getInstance().enterToNextScene(vorn::RuntimeConfigManager::GameState::Board, false);
    // The driver's wait throws when the form does not come, so this passes only if the map really
    // opens.
    EXPECT_NO_THROW(driver.await("map"));
}

TEST_F(GameForm, AWinIsSavedAndLeadsWhereThePlayersStandingSays)
{
    const struct {
        int level, topLevel;
        const char* next;
        int topAfter;
    } cases[] = {{5, 5, "map", 6}, {6, 6, "win", 7}, {2, 4, "win", 4}};
    // Winning the newest level moves the top level on: 5 becomes 6 and leads to the map, 6 becomes
    // 7 and leads to the win form. Level 2 played again by a player at 4 leaves the 4 alone.
    for (const auto& [level, topLevel, next, topAfter] : cases) {
        play(level, topLevel);
        // Cleared by hand, since the case before may have set it.
        game.levelUnlocked = false;
        user.setUserScore(level, meta(level).starScores[0]);
        form().passLevel(meta(level).starScores[2]);
        EXPECT_EQ(javaCalls.back(), "sendLevelLog " + std::to_string(level) + " 1");
        // The saved score was worth one star. Reading the count also resets it, so the next case
        // cannot pass on a leftover value.
        EXPECT_EQ(std::exchange(game.starsBefore, 0), 1);
        EXPECT_EQ(game.levelUnlocked, level == topLevel);
        EXPECT_EQ(user.getUserRef().topLevelId, topAfter);
        driver.await(next);
    }

    // The last case of the loop left level 2 with its three-star score, which a win with 1 point
    // must not lower.
    play(2, 4);
    form().passLevel(1);
    EXPECT_EQ(user.getUserScore(2), meta(2).starScores[2]) << "the best score stays";
}

TEST_F(GameForm, TheMapLightsNewStarsFromTheOldCountOnlyWhenAStarIsGained)
{
    // No count of stars is negative, so this value shows that the form wrote nothing.
    constexpr int kUntouched = -1;
    const auto& stars = meta(2).starScores;
    const struct {
        int saved, won, starsBefore;
    } cases[] = {
        {0, stars[0], 0},
        {stars[0], stars[2], 1},
        {stars[0], stars[0] + 1, kUntouched},
        {stars[2], stars[2] + 100, kUntouched},
        {stars[1], stars[0], kUntouched},
    };
    // The old count is written only if the number of stars grows: from one star to three it is 1,
    // and from none to one it is 0. One point above the first threshold is still one star, and
    // more points beyond three stars add none.
    for (const auto [saved, won, starsBefore] : cases) {
        play(2, 4);
        user.setUserScore(2, saved);
        game.starsBefore = kUntouched;
        form().passLevel(won);
        EXPECT_EQ(game.starsBefore, starsBefore) << saved << " then " << won;
        driver.await("win");
    }
}

TEST_F(GameForm, WinningABossLevelOpensTheNextMap)
{
    const int level = firstLevelOf(GameModeId::Order);
    play(level, 30);
    // Changed once the level is running, so an order level is won as a boss level.
    board().modeId = GameModeId::Boss;
    game.starsBefore = -1;
    form().passLevel(meta(level).starScores[2]);
    EXPECT_EQ(user.getUserRef().mapId, 1);
    // The win earns stars, yet the count for lighting them is left alone, since a new map opens
    // instead.
    EXPECT_EQ(game.starsBefore, -1);
}

TEST_F(GameForm, APaidVideoContinuesOnceARun)
{
    play(1, 7);
    lose();
    driver.press("more_5", "bt2");
    awaitMove();
    // The first video has already paid by now. Its result and closing are posted once more, and
    // the 8 moves must not grow.
    ClientSDK::postRewardAdResult(true, 2);
    ClientSDK::postAdClosed(2, "freevideo");
    driver.frames(200);
    EXPECT_EQ(board().movesLeft, 8);
    EXPECT_THAT(getPopUpNames(), IsEmpty());

    javaCalls.clear();
    lose();
    // The run has used its continue, so the second loss skips the offer and goes straight to
    // retry.
    driver.await("retry");
    EXPECT_THAT(javaCalls, IsSupersetOf({StartsWith("trackEvent lose_times"), StartsWith("sendLevelLog 1 2"),
                                         StartsWith("delayShowInterstitial")}));
    driver.press("retry", "bt3");
    driver.await("goal");
    awaitMove();
    lose();
    // The replay is a new run and may be offered a continue again.
    EXPECT_NO_THROW(driver.await("more_5"));
}

TEST_F(GameForm, OnlyTheContinuesOwnVideoCountsAndOnlyWhenItPays)
{
    // Showing a video now does nothing by itself, so the test decides which results arrive and
    // when.
    driver.getJava().defineConstant(JavaClasses::kAdsController, "showRewardVideoAds", {});
    play(1, 6);
    lose();
    driver.press("more_5", "bt2");
    // None of these four settles the offer: a reward for video 1, an unpaid result for video 2,
    // the closing of video 1, and a closing of video 2 under another name.
    ClientSDK::postRewardAdResult(true, 1);
    ClientSDK::postRewardAdResult(false, 2);
    ClientSDK::postAdClosed(1, "freevideo");
    ClientSDK::postAdClosed(2, "passlevel");
    driver.frames(60);
    EXPECT_THAT(getPopUpNames(), ElementsAre("more_5"));

    // Number and name both fit now, so the offer ends. The only result for video 2 was unpaid,
    // which makes it a loss.
    ClientSDK::postAdClosed(2, "freevideo");
    driver.frames(60);
    EXPECT_THAT(getPopUpNames(), ElementsAre("retry"));
    // No such event is expected for a player at level 6, while the test before, with a player at
    // 7, does expect it.
    EXPECT_THAT(javaCalls, Not(Contains(StartsWith("trackEvent lose_times"))));

    driver.back();
    EXPECT_NO_THROW(driver.await("map"));
}

TEST_F(GameForm, AVideoThatComesAfterTheOfferWasDeclinedChangesNothing)
{
    driver.getJava().defineConstant(JavaClasses::kAdsController, "showRewardVideoAds", {});
    play(1, 6);
    for (const bool paid : {false, true}) {
        lose();
        driver.press("more_5", "bt2");
        // Declines the offer while the video is still under way; its result comes only after that.
        driver.press("more_5", "bt1");
        ClientSDK::postRewardAdResult(paid, 2);
        ClientSDK::postAdClosed(2, "freevideo");
        driver.frames(200);
        ASSERT_THAT(getPopUpNames(), ElementsAre("retry")) << paid;
        EXPECT_EQ(board().movesLeft, 0) << paid;
        // A new run is needed for the offer to come up again in the second round.
        driver.press("retry", "bt3");
        awaitMove();
    }
}

TEST_F(GameForm, ALossReportsFinishedTargetsToo)
{
    play(1, 1);
    const LevelTargetPanel::Icons icons = form().getTargetPanel()->getIcons();
    // One target is finished below, so at least two are needed to have an unfinished one beside
    // it.
    ASSERT_GT(icons.size(), 1u);
    form().setTargetNumber(board().orderList[0].key(), 0, {}, 0);

    test::LoopbackServer server;
    // Set only after the level has started, so that reports from the start are not counted.
    DcUtil::setServer(server.url());
    lose();
    ASSERT_TRUE(test::turnUntil([&] { return server.requests().size() == icons.size() + 1; }));
    for (const TargetBase* icon : icons) {
        // The closing ampersand keeps a count of 1 from matching a report of 12.
        const std::string report = icon->getKey() + "&pop_num=" + std::to_string(icon->getRemainingCount()) + "&";
        EXPECT_THAT(server.requests(), Contains(Field(&test::LoopbackServer::Request::body, HasSubstr(report))));
    }
}

TEST_F(GameForm, AReplayDropsWhatTheLastRunHadUnderWay)
{
    play(1, 7);
    // The children are counted after a replay, so that the count at the end is compared with a
    // form in the same state.
    form().replayGame();
    awaitMove();
    const int children = form().getChildrenCount();

    int lateCalls = 0;
    // Three things are left under way here: a target's change, the bonus time and a bonus step.
    // The replay has to drop them together with their callbacks.
    form().setTargetNumber(board().orderList[0].key(), 1, {}, 0);
    form().showBonusTime([&] { ++lateCalls; });
    form().playBonusStepAnimation({2, 2}, [&] { ++lateCalls; });
    lose();
    form().replayGame();
    awaitMove();
    // Gives anything that survived the replay a second to show itself.
    driver.frames(60);

    EXPECT_EQ(lateCalls, 0);
    EXPECT_THAT(getPopUpNames(), IsEmpty());
    EXPECT_EQ(form().getChildrenCount(), children);
    EXPECT_EQ(label("tb8").getString(), std::to_string(meta(1).gameData.moveLimit));
}

TEST_F(GameForm, ABonusStepWithoutItsLabelOrItsStreakArrivesAtOnce)
{
    play(1, 7);
    int arrived = 0;
    const auto playSteps = [&] {
        const int children = form().getChildrenCount();
        form().playBonusStepAnimation({2, 2}, [&] { ++arrived; });
        form().playBonusStepAnimation({2, 3}, {});
        // No frame has passed, so the callback must have run within the call. The second step has
        // no callback, which has to be accepted too.
        EXPECT_EQ(arrived, 1);
        EXPECT_EQ(form().getChildrenCount(), children) << "no streak";
        arrived = 0;
    };
    {
        // The asset is lacking only within this block, so the round after it lacks just the label.
        const test::LackingAssets lacking({"move_motion"});
        playSteps();
    }
    form().findElement("tb1")->removeFromParent();
    playSteps();
}

TEST_F(GameForm, ARestingBoardIsCheapAndNothingItShowsIsMissing)
{
    // The last level is used, and the board is given time to settle before its draw calls are
    // counted.
    play(LevelMapManager::getInstance()->getLevelCount(), 7);
    driver.frames(120);
    EXPECT_LE(driver.stats().drawCalls, 25);

    bool arrived = false;
    form().setMoveEffect();
    form().playAddMoveEffect();
    form().playRefreshEffect();
    form().showComboBanner("combo_5", "combo_02");
    form().playBonusStepAnimation({2, 2}, [&] { arrived = true; });
    form().playBonusStepAnimation({2, 3}, {});
    // The effects need frames to be drawn, and only then can the count of missing assets say
    // anything about them.
    driver.frames(60);
    form().removeMoveEffect();
    EXPECT_TRUE(arrived);
    EXPECT_EQ(driver.stats().missingAssets, 0);

    driver.press("battleui", "bt1");
    driver.await("pause");
    // Going back closes the pause form; it must not reach the question whether to leave the game.
    driver.back();
    driver.frames(60);
    EXPECT_THAT(getPopUpNames(), IsEmpty());
    EXPECT_THAT(javaCalls, Not(Contains("exitAlert")));
}

} // namespace
