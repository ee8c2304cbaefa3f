/*
 * Tests the switches and buttons of the pause, settings and rating forms. The tests open a form,
 * give it a second of frames, press its buttons and then check the sound manager, the Java call
 * counts or the pop-ups that remain.
 */
#include "tests/forms/FormStage.h"
#include "vornCore/component/sound/SoundManager.h"
#include "vornCore/component/ui/toggle/UICheckBox.h"

namespace {

using testing::ElementsAre;
using Options = test::FormStage;

TEST_F(Options, BothFormsShowAndSaveTheSameSwitches)
{
    cc::SoundManager& audio = cc::SoundManager::getInstance();
    ui().popUpFormByName("pause");
    driver.frames(kSecond);
    driver.press("pause", "bt7");
    driver.press("pause", "bt4");
    awaitNoPopUp();
    // Flips the value in memory only, so that the false expected below can come only from what
    // load() reads back.
    audio.setMusicCanPlay(true);
    user().load();
    EXPECT_FALSE(audio.isMusicCanPlay());
    EXPECT_TRUE(audio.isSoundCanPlay());

    ui().popUpFormByName("setting");
    driver.frames(kSecond);
    // The box is checked while music is off, so pressing it turns music on again.
    EXPECT_TRUE(dynamic_cast<cc::UICheckBox&>(*find("setting", "bt2")).isChecked());
    driver.press("setting", "bt2");
    driver.press("setting", "bt3");
    driver.press("setting", "bt1");
    awaitNoPopUp();
    user().load();
    EXPECT_TRUE(audio.isMusicCanPlay());
    EXPECT_FALSE(audio.isSoundCanPlay());
}

TEST_F(Options, SettingsLeadToRatingAndToTheQuitDialog)
{
    ui().popUpFormByName("setting");
    driver.frames(kSecond);
    driver.press("setting", "bt4");
    driver.frames(kSecond);
    driver.press("rate_us", "bt2");
    driver.frames(kSecond);
    // Rating makes its Java call but leaves the form open, so the form needs its own closing
    // press.
    EXPECT_EQ(javaCalls["rateApp"], 1);
    EXPECT_THAT(popUps(), ElementsAre("rate_us"));
    driver.press("rate_us", "bt1");
    awaitNoPopUp();

    ui().popUpFormByName("setting");
    driver.frames(kSecond);
    driver.press("setting", "bt5");
    awaitNoPopUp();
    EXPECT_EQ(javaCalls["exitAlert"], 1);
}

TEST_F(Options, RestartingFromThePauseFormStaysOnTheBoard)
{
    user().setIsFirstTimeEnterGame(false);
    user().setIsCompleteTeachMap(2, true);
    driver.start(2);
    driver.press("battleui", "bt1");
    // A weak pointer held across the restart: it is still set at the end only if the same battleui
    // form has survived.
    const engine::WeakPtr<cc::UIBase> hud = ui().getFormByName("battleui");
    driver.frames(kSecond);
    driver.press("pause", "bt6");
    driver.frames(kSecond);
    EXPECT_THAT(popUps(), ElementsAre("standby"));
    driver.press("standby", "bt5");
    driver.await("goal");
    driver.press("battleui", "bt1");
    EXPECT_TRUE(hud);

    driver.frames(kSecond);
    driver.press("pause", "bt5");
    EXPECT_FALSE(isTouchable("pause", "bt4"));
    awaitScene("map");
}

} // namespace
