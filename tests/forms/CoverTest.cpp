/*
 * Drives the cover form through touches and checks where it leads. A first start goes to level one
 * on the board and makes no ad call, while a returning player a day later gets one ad call and the
 * map. Both tests read the result from shared game and user state and from the fixture's counts of
 * Java calls.
 */
#include "engine/core/Clock.h"
#include "screens/forms/UIFormCover.h"
#include "tests/forms/FormStage.h"
#include "tests/support/RecordingAudioDevice.h"

namespace {

using Cover = test::FormStage;

TEST_F(Cover, TheFirstStartGoesToLevelOneOnceTheTitleIsUp)
{
    // Starts away from 1, so that the check at the end proves the cover itself chose the level.
    game().levelId = 4;
    driver.frames(kSecond);
    driver.tap({360, 90});
    driver.frames(5 * kSecond);
    EXPECT_EQ(drive::screen::getSceneName(), "cover");
    EXPECT_EQ(user().getUserRef().dateOfFirstPlay, vorn::UIFormCover::getTodayDateStr());
    EXPECT_THAT(user().getUserRef().dateOfFirstPlay, testing::MatchesRegex("2025-6-[12]"));
    EXPECT_EQ(javaCalls[kInterstitial], 0);

    // The whole screen takes the touch, silently, since the button that it covers is not touched.
    const test::RecordingAudioDevice& audio = test::RecordingAudioDevice::install();
    driver.tap({5, 1275});
    driver.frames(10);
    driver.tap({715, 5});
    awaitScene("board");
    EXPECT_EQ(game().levelId, 1);
    EXPECT_THAT(audio.playedPaths(), testing::Not(testing::Contains("sounds/button.mp3")));
}

TEST_F(Cover, AReturningPlayerSeesAnAdOnALaterDayAndGoesToTheMap)
{
    user().setIsFirstTimeEnterGame(false);
    user().setTopLevelId(6);
    engine::Clock::advance(24 * 60 * 60);
    // Anew, while the first cover is still loading.
    vorn::RuntimeConfigManager::getInstance().enterToNextScene(vorn::RuntimeConfigManager::GameState::Cover, false);
    driver.frames(2);
    driver.press("cover", "bt1");
    EXPECT_EQ(javaCalls[kInterstitial], 1);
    EXPECT_TRUE(user().getUserRef().isFirstMapTeachingComplete);
    awaitScene("map");
}

} // namespace
