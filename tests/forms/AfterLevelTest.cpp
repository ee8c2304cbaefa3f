/*
 * Opens the forms that follow a level and checks where their buttons, timers and ads lead. A test
 * typically sets the state that a form depends on, opens it, lets frames pass or presses buttons,
 * and then reads the game's state, the calls made to Java and the broadcasts sent. The fixture
 * listens for those broadcasts itself, and its counters run on through a test, so later
 * expectations build on earlier ones.
 */
#include "platform/java/ClientSDK.h"
#include "platform/java/JavaClasses.h"
#include "screens/Refresh.h"
#include "tests/forms/FormStage.h"
#include "tests/support/RecordingAudioDevice.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class AfterLevel : public test::FormStage {
protected:
    /// Counts a broadcast, in the place of the in-game form.
    const int& count(const char* refresh)
    {
        // A map's entries stay where they are as others are added, so the returned reference and
        // the one in the listener remain good.
        int& calls = _broadcasts[refresh];
        ui().registerUIRefreshFunctionWithName(refresh, ui().getFormByName("cover"), [this, &calls, refresh] {
            ++calls;
            heard.emplace_back(refresh);
        });
        return calls;
    }
    // The call to show a video then does nothing, and the test posts the outcome itself.
    void holdVideoResults()
    {
        driver.getJava().defineConstant(JavaClasses::kAdsController, "showRewardVideoAds", engine::java::Nothing());
    }

    /// The broadcasts counted, in order.
    std::vector<std::string> heard;

private:
    std::map<std::string, int> _broadcasts;
};

TEST_F(AfterLevel, AWinShowsItsStarsAndThenTheWayOnEvenWithoutAny)
{
    // Indexed by stars: none ends on animation 2, three on 5.
    constexpr std::array kLastAnimation{2, 3, 4, 5};
    auto& audio = test::RecordingAudioDevice::install();
    for (const int stars : {0, 1, 2, 3}) {
        openWin(2, scoreFor(stars, 2));
        driver.frames(kSecond / 2);
        EXPECT_FALSE(isTouchable("win", "bt2"));
        driver.waitUntil([] { return isTouchable("win", "bt2"); }, "the continue button");
        EXPECT_EQ(getAction("win", "or10"), kLastAnimation.at(stars));
        // The comparison gives the count, 0 or 1: without stars no star sound may play. Each
        // number of stars has its own sound, so those of earlier rounds do not disturb.
        EXPECT_THAT(audio.playedPaths(), Contains(HasSubstr("winstar_" + std::to_string(stars))).Times(stars > 0));
        closeAll();
    }
}

TEST_F(AfterLevel, ABossWinShowsTheWayOn)
{
    LevelMapManager::getInstance()->initialize(
        R"([{"totalLevel": 900, "gameData": {"gameModeName": "Boss", "scoreTargets": [1, 2, 3]}}])");
    ASSERT_EQ(LevelMapManager::getInstance()->getGameModeType(900), GameModeId::Boss);
    openWin(900, 0);
    EXPECT_TRUE(find("win", "or6")->isVisible());
    // The star animation's poses count stars, which a boss win does not earn.
    const auto animation = [](const char* box) {
        return dynamic_cast<cc::UIAniBox&>(*find("win", box)).getBasePlayer()->getAniID();
    };
    EXPECT_NE(animation("or6"), animation("or10"));
    EXPECT_FALSE(find("win", "or10")->isVisible());
    driver.press("win", "bt2");
    EXPECT_EQ(game().levelId, 901);
}

TEST_F(AfterLevel, TheWinFormsAdsStartAboveLevelSeven)
{
    // Level 2 is played both times, so what turns the ads on is the top level rather than the
    // level just won.
    user().setTopLevelId(7);
    openWin(2, scoreFor(1, 2));
    closeAll();
    EXPECT_EQ(javaCalls["showBanner"], 0);

    user().setTopLevelId(8);
    openWin(2, scoreFor(1, 2));
    driver.press("win", "bt2");
    awaitScene("map");
    EXPECT_EQ(game().levelId, 3);
    EXPECT_EQ(javaCalls[kInterstitial], 1);
    EXPECT_EQ(javaCalls["showBanner"], 1);
}

TEST_F(AfterLevel, RetryReplaysWithTheGiftsPropOnlyInItsFullLook)
{
    const int& replays = count(vorn::refresh::kReplayGame);
    // Not one of the gift's props, 1 to 3, so it shows whether the form has touched the value.
    game().prevPropId = 9;
    openRetry(1);
    driver.frames(kSecond);
    EXPECT_FALSE(isTouchable("retry", "bt5")) << "level 1 has no way to the map";
    driver.press("retry", "bt4");
    awaitNoPopUp();
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(game().prevPropId, 9);

    user().setTopLevelId(6);
    openRetry(6);
    driver.press("preprop_ad", "bt1");
    driver.press("retry", "bt3");
    awaitNoPopUp();
    EXPECT_EQ(replays, 2);
    EXPECT_THAT(game().prevPropId, testing::AnyOf(1, 2, 3));

    openRetry(6);
    driver.press("retry", "bt2");
    awaitScene("map");
}

TEST_F(AfterLevel, AnOfferThatIsNotTakenLeadsToOneRetryForm)
{
    struct Case {
        int topLevel;
        bool declines;
        int interstitials;
    };
    // Declining at 7 brings an ad, while running out of time at 7 or declining at 6 does not. The
    // loop does not reset the calls, so the case with the ad comes last.
    for (const auto [topLevel, declines, interstitials] : {Case{7, false, 0}, Case{6, true, 0}, Case{7, true, 1}}) {
        user().setTopLevelId(topLevel);
        openOffer();
        // Stops 6 frames short of the offer's ten seconds, so that it is still open.
        driver.frames(10 * kSecond - 6);
        EXPECT_TRUE(isTouchable("more_5", "bt2"));
        if (declines)
            driver.press("more_5", "bt1"); // the time runs out as the form closes
        driver.frames(kSecond);
        EXPECT_THAT(popUps(), ElementsAre("retry"));
        EXPECT_EQ(javaCalls[kInterstitial], interstitials);
        closeAll();
    }
}

TEST_F(AfterLevel, AVideoStopsTheClockAndOnlyItsOwnRewardCounts)
{
    const int& revives = count(vorn::refresh::kRevive);
    const int& failures = count(vorn::refresh::kReviveVideoFailed);
    count(vorn::refresh::kCloseMore5);
    openOffer();
    driver.press("more_5", "bt2");
    awaitNoPopUp();
    EXPECT_EQ(revives, 1);

    // A reward that comes after its form has gone is noted, but does not pay for the next video.
    holdVideoResults();
    ClientSDK::postRewardAdResult(true, 2);
    driver.frames(3);
    EXPECT_TRUE(game().revivePending);
    openOffer();
    driver.press("more_5", "bt2");
    // Longer than the ten seconds of the offer, which would be gone if its clock ran on during the
    // video.
    driver.frames(11 * kSecond);
    EXPECT_TRUE(isTouchable("more_5", "bt1")) << "a video that never reports leaves a way out";
    // Closing without a reward counts as a failure, in spite of the stray reward above.
    ClientSDK::postAdClosed(2, "freevideo");
    awaitNoPopUp();
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(heard, ElementsAre(vorn::refresh::kCloseMore5, vorn::refresh::kRevive, vorn::refresh::kCloseMore5,
                                   vorn::refresh::kReviveVideoFailed))
        << "the continue form closes before the board hears how the video went";
}

TEST_F(AfterLevel, TheLastLevelsNoteClosesByItself)
{
    // Nothing is pressed, so only the form itself can end the wait.
    ui().popUpFormByName("tip_clear");
    awaitNoPopUp();
}

} // namespace
