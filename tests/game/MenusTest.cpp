/*
 * Walks through the menus by button and back key, and checks the pop-ups, the Java calls, the
 * music and the saved switches. The helpers cover the two meanings of the back key: on a bare
 * screen it asks to quit, and over a pop-up it closes that pop-up. They expect the player to be on
 * the screen in question already.
 */
#include "board/model/GameBoardLogic.h"
#include "host/desktop/QuitDialog.h"
#include "tests/game/Player.h"
#include "tests/support/SaveFolder.h"

using namespace testing;
using drive::screen::isShown;
using test::Player;

namespace {

void expectBackAsksToQuit(Player& player)
{
    // Drops earlier calls, so that "exitAlert" must come from this press. The second press closes
    // the dialog again and leaves the screen as it was.
    player.takeCalls();
    player.driver.back();
    EXPECT_THAT(player.takeCalls(), ElementsAre("exitAlert"));
    EXPECT_TRUE(host::QuitDialog::find());
    player.driver.back();
    EXPECT_FALSE(host::QuitDialog::find());
}

void expectBackCloses(Player& player, const std::string& popUp)
{
    // A failed assertion leaves this helper but not the test, which goes on to the next screen.
    // The pop-up's name in the messages tells which one failed.
    ASSERT_THAT(player.getSettledPopUps(), ElementsAre(popUp));
    player.driver.back();
    EXPECT_THAT(player.getSettledPopUps(), IsEmpty()) << popUp;
    EXPECT_FALSE(host::QuitDialog::find()) << popUp;
}

TEST(Menus, TheBackKeyUndoesOneStepOnEveryScreen)
{
    Player player;
    drive::Driver& driver = player.driver;
    driver.await("cover");
    expectBackAsksToQuit(player);

    player.resumeAt(8);
    expectBackAsksToQuit(player);
    driver.press("map", "bt1");
    expectBackCloses(player, "setting");
    // The settings are opened again because the back key has just closed them. The rating form
    // takes their place, so one press leads back to the bare map.
    driver.press("map", "bt1");
    driver.press("setting", "bt4");
    expectBackCloses(player, "rate_us");
    player.chooseLevel(6);
    expectBackCloses(player, "standby");

    player.chooseLevel(6);
    player.begin();
    driver.press("battleui", "bt1");
    expectBackCloses(player, "pause");
    driver.back();
    EXPECT_THAT(player.getSettledPopUps(), IsEmpty());
    EXPECT_TRUE(isShown("battleui") && !host::QuitDialog::find()) << "the key alone never gives a level up";

    driver.press("battleui", "bt1");
    driver.press("pause", "bt6");
    expectBackCloses(player, "standby");
    driver.await("map");
}

TEST(Menus, ThePauseFormResumesRestartsAndLeaves)
{
    Player player;
    drive::Driver& driver = player.driver;
    player.resumeAt(8);
    player.chooseLevel(8);
    player.begin();
    // Read from the board, so the test does not depend on how many moves the level grants.
    const int allMoves = Player::getBoard().movesLeft;

    driver.press("battleui", "bt1");
    driver.press("pause", "bt4");
    player.makeMove();
    EXPECT_EQ(Player::getBoard().movesLeft, allMoves - 1);

    driver.press("battleui", "bt1");
    driver.press("pause", "bt6");
    // The restart goes through the "standby" form, so the level has to be begun again.
    player.begin();
    EXPECT_EQ(Player::getBoard().movesLeft, allMoves);

    driver.press("battleui", "bt1");
    driver.press("pause", "bt5");
    driver.await("map");
    // Each of the two starts sends a level log, but only the first one sends a start report.
    EXPECT_THAT(player.takeCalls(), ElementsAre("sendLevelLog 8 0", "showBanner", "sendLevelLog 8 0", "hideBanner"));
    EXPECT_THAT(player.reports.take(), ElementsAre("StartLevelVer 8"));
    EXPECT_EQ(driver.stats().topLevel, 8);
}

TEST(Menus, SoundAndMusicStayOffAfterARestartUntilTheyAreSwitchedOn)
{
    // Declared before the second player, so the folder outlives both sessions.
    const test::SaveFolder save;
    test::runEarlierSession(save.path(), [](Player& player) {
        player.resumeAt(8);
        player.driver.press("map", "bt1");
        player.driver.press("setting", "bt2");
        EXPECT_EQ(player.getMusic(), "");
        player.driver.press("setting", "bt3");
    });

    Player player(save.path());
    // Goes past the cover without resumeAt, which would set the progress anew. The state then
    // comes from the save alone.
    player.passCover();
    player.driver.await("map");
    player.chooseLevel(8);
    player.begin();
    player.makeMove();
    // Music files may still be started while switched off, but getMusic counts none that is
    // silent. A path outside "music/" would be a sound effect.
    EXPECT_THAT(player.audio.playedPaths(), Each(HasSubstr("music/")));
    EXPECT_EQ(player.getMusic(), "");

    player.driver.press("battleui", "bt1");
    player.driver.press("pause", "bt7");
    EXPECT_EQ(player.getMusic(), "music_game");
    player.driver.press("pause", "bt8");
    // Counted before the press, so that the click has to add to it.
    const size_t sounds = player.audio.sounds.size();
    player.driver.press("pause", "bt4");
    player.driver.frames(2);
    EXPECT_GT(player.audio.sounds.size(), sounds) << "a button clicks";
}

} // namespace
