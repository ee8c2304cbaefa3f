/*
 * Checks what follows a lost level: the "more_5" offer, the "retry" form, and the ads and reports
 * that go with each choice. The fixture loses level 20 and takes the recorded calls and reports,
 * so each test begins with both lists empty and the offer still open.
 */
#include "board/model/GameBoardLogic.h"
#include "platform/java/ClientSDK.h"
#include "platform/java/JavaClasses.h"
#include "tests/game/Player.h"

using namespace testing;

namespace {

constexpr const char* kInterstitial = "delayShowInterstitial 1";

/// Level 20, which careless play does not win, has just been lost.
struct Loss : Test, test::Player {
    Loss()
    {
        resumeAt(21);
        chooseLevel(20);
        begin();
        // Empties both lists after the start of the level, so that the check below sees the loss
        // alone.
        takeCalls();
        reports.take();
        lose();
        expectLossReported();
    }

    // Takes both lists, so later expectations start from nothing. Other Java calls are allowed,
    // but the two reports must be the only ones and in this order.
    void expectLossReported()
    {
        EXPECT_THAT(takeCalls(), IsSupersetOf({StartsWith("trackEvent lose_times"), StartsWith("sendLevelLog 20 2")}));
        EXPECT_THAT(reports.take(),
                    ElementsAre("LevelFailedVer 20", MatchesRegex("LevelPopCountVer 20 target_5_6 [1-9][0-9]*")));
    }
};

TEST_F(Loss, APaidVideoGivesEightMovesOnceARun)
{
    driver.press("more_5", "bt2");
    EXPECT_THAT(getSettledPopUps(), IsEmpty());
    EXPECT_THAT(takeCalls(), ElementsAre("showRewardVideoAds 2"));
    EXPECT_EQ(getBoard().movesLeft, 8);

    // The second loss goes straight to "retry", without another offer.
    ASSERT_FALSE(play(Bot::Style::Random));
    EXPECT_THAT(getSettledPopUps(), ElementsAre("retry"));
    // Looks at the calls without taking them, since expectLossReported still needs them.
    EXPECT_THAT(javaCalls, Contains(kInterstitial).Times(1));
    EXPECT_EQ(getMusic(), "");
    expectLossReported();

    replay();
    EXPECT_EQ(getMusic(), "music_game");
    EXPECT_THAT(takeCalls(), ElementsAre("sendLevelLog 20 0"));
    EXPECT_THAT(reports.take(), IsEmpty()) << "a replay is no new start";
    lose();
    EXPECT_THAT(getSettledPopUps(), ElementsAre("more_5"));
}

TEST_F(Loss, AnUnpaidVideoLeadsToTheRetryFormAndTheBackKeyToTheMap)
{
    // Closes the ad as soon as it is asked for, without a reward. It must be defined before the
    // press that shows the video.
    driver.getJava().define(JavaClasses::kAdsController, "showRewardVideoAds", [](const engine::java::Call&) {
        ClientSDK::postAdClosed(2, "freevideo");
        return engine::java::Nothing();
    });
    driver.press("more_5", "bt2");
    EXPECT_THAT(getSettledPopUps(), ElementsAre("retry"));
    EXPECT_EQ(getBoard().movesLeft, 0);

    driver.back();
    driver.await("map");
    EXPECT_THAT(takeCalls(), ElementsAre("showRewardVideoAds 2", "hideBanner"));
    EXPECT_EQ(getMusic(), "music_map");
}

TEST_F(Loss, DecliningCostsAnAdAndWaitingDoesNot)
{
    driver.press("more_5", "bt1");
    EXPECT_THAT(getSettledPopUps(), ElementsAre("retry"));
    EXPECT_THAT(takeCalls(), ElementsAre(kInterstitial));

    replay();
    lose();
    expectLossReported();
    driver.back();
    // Seven seconds here and two in each getSettledPopUps: the offer still stands after nine and
    // has given way after eleven.
    driver.frames(7 * 60);
    EXPECT_THAT(getSettledPopUps(), ElementsAre("more_5")) << "for ten seconds, whatever the back key";
    EXPECT_THAT(getSettledPopUps(), ElementsAre("retry"));
    EXPECT_THAT(takeCalls(), IsEmpty());
}

} // namespace
