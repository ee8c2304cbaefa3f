/*
 * Drives the real game into one situation after another and checks that the expected sounds were
 * played there. The fixture's helpers bring about the situations: they make specials on the board,
 * use props, open forms or win levels, then let enough frames pass for the sound to come. One
 * table pairs sounds with situations, and a single loop runs it with a recorder installed for each
 * row. The rows share one game, so progress set by one is still there for the next unless a helper
 * sets it again.
 */
#include "board/level/LevelMapManager.h"
#include "board/model/GameBoardLogic.h"
#include "board_view/GameBoardView.h"
#include "platform/progress/UserManager.h"
#include "screens/GameData.h"
#include "screens/forms/UIFormRetry.h"
#include "screens/game/UIFormGame.h"
#include "tests/screens/game/GameFormFixture.h"
#include "tests/support/RecordingAudioDevice.h"
#include "tests/world_map/map/MapVisit.h"
#include "vornCore/component/ui/UIManager.h"
#include "world_map/panels/LevelTargetPanel.h"
#include "world_map/panels/RabbitHat.h"

using namespace testing;

namespace {

using enum AnimalTypeConfig;

struct Sounds : test::GameFormFixture {
    /// At rest on a level past the teaching ones, as a player who has seen its guide.
    void play(int level = 8) { GameFormFixture::play(level, std::max(level, 8)); }
    /// Two neighbours whose swap matches, or does not.
    static std::pair<IntCoord, IntCoord> swapThat(bool matches)
    {
        // Only the next cell along either axis is tried, which meets each pair of neighbours once.
        // Whether the swap is allowed is asked before whether it matches, so a blocked pair is
        // never taken for one that merely does not match.
        for (const IntCoord at : board().items.positions())
            for (const IntCoord other : {at + IntCoord{0, 1}, at + IntCoord{1, 0}})
                if (board().items.contains(other) && board().canBeSwaped(at, other) == SwapResult::Allowed &&
                    board().SwapedItemAndMatch(at, other, false) == matches)
                    return {at, other};
        ADD_FAILURE() << "no such swap";
        // The failure is already recorded; the two default cells only give the caller something to
        // go on with.
        return {};
    }
    /// Plays a plain swap, and lets its move end.
    void swap(bool matching)
    {
        const auto [first, second] = swapThat(matching);
        board().trySwapItem(first, second);
        driver.frames(30);
        // A swap that matches may set off falls and further matches, so the wait for the player's
        // turn follows the fixed 30 frames.
        awaitMove();
    }
    // front() needs a board that still has a plain animal to offer.
    static IntCoord plainAnimal() { return board().getMoveAnimalNormalItem().front(); }
    /// Sets off a special made of a plain animal.
    void setOff(AnimalTypeConfig special)
    {
        GameItemData& item = board().items[plainAnimal()];
        // The colour stays and only the type changes. The view is then given two frames to follow
        // before the special is set off.
        item.changeItemType(item.color, special);
        item.needViewUpdate = true;
        driver.frames(2);
        board().touchLineWrapItem(item.position());
        driver.frames(120);
    }
    /// Swaps two neighbours made into these specials.
    void swapAs(AnimalTypeConfig first, AnimalTypeConfig second)
    {
        // A pair whose plain swap would match nothing, so that the specials and not an ordinary
        // match cause what is heard.
        const auto [a, b] = swapThat(false);
        for (const auto& [at, special] : {std::pair(a, first), {b, second}}) {
            GameItemData& item = board().items[at];
            // A colour bomb has no colour of its own, while other items keep theirs. In
            // swapAs(ColorBomb, None) the second cell therefore stays a plain animal of its
            // colour, for the bomb to be swapped with.
            item.changeItemType(special == ColorBomb ? AnimalTypeConfig::None : item.color, special);
            item.needViewUpdate = true;
        }
        driver.frames(2);
        board().trySwapItem(a, b);
        driver.frames(180);
    }
    /// Sets off a line special beside the first cell that passes the test.
    void setOffNextTo(const std::function<bool(IntCoord)>& test)
    {
        // The two sides differ from the cell only in the second coordinate, so the special shares
        // the row of the cell it has to hit. The caller's test is asked last, when the neighbour
        // is known to exist and to be plain.
        for (const IntCoord at : board().items.positions())
            for (const IntCoord side : {IntCoord{0, 1}, IntCoord{0, -1}})
                if (board().items.contains(at + side) && board().items[at + side].isNormalAnimal() && test(at)) {
                    GameItemData& item = board().items[at + side];
                    item.changeItemType(item.color, RowLine);
                    item.needViewUpdate = true;
                    driver.frames(2);
                    board().touchLineWrapItem(at + side);
                    driver.frames(180);
                    // One blast is enough; going on would also search a board that has just
                    // changed.
                    return;
                }
        ADD_FAILURE() << "no such cell";
    }
    void useProp(PropId prop)
    {
        // A refused prop leaves only this helper; the loop still checks the sounds of the row
        // afterwards.
        ASSERT_TRUE(board().useProps(prop, plainAnimal()));
        driver.frames(120);
    }
    void openWin(int stars)
    {
        game.levelId = 2;
        // Stars count from one and the scores from zero, so three stars take starScores[2]. The
        // level and its score are set before the form opens on them.
        user.setUserScore(2, meta(2).starScores.at(size_t(stars - 1)));
        cc::UIManager::getInstance().popUpFormByName("win");
        driver.frames(120);
    }
    void replay(int topLevel, const char* button)
    {
        user.setTopLevelId(topLevel);
        game.levelId = 2;
        vorn::UIFormRetry::open(2);
        driver.press("retry", button);
    }
    void winNewest(int level)
    {
        // The order matters: a level has to be reached before it can be won, and the map has to
        // open after the win to react to it.
        test::reachLevel(level);
        test::winNewestLevel(300);
        test::openMap(driver);
    }
};

TEST_F(Sounds, EachPlaysWhereItBelongs)
{
    const struct {
        // All of these must be heard, in whatever order; other sounds may be heard as well.
        std::vector<const char*> sounds;
        std::function<void(Sounds&)> where;
    } cases[] = {
        // The board
        {{"sounds/battle_hint.mp3"}, [](Sounds& s) { s.play(), s.driver.frames(9 * 60); }},
        {{"sounds/battle_nochange.mp3"}, [](Sounds& s) { s.play(), s.swap(false); }},
        {{"sounds/battle_normal_hit1.mp3", "sounds/battle_normal_land1.mp3"},
         [](Sounds& s) { s.play(), s.swap(true); }},
        {{"sounds/battle_cross.mp3"}, [](Sounds& s) { s.play(), s.setOff(RowLine); }},
        {{"sounds/battle_bomb_small.mp3"}, [](Sounds& s) { s.play(), s.setOff(Wrap); }},
        {{"sounds/battle_bomb_big.mp3"}, [](Sounds& s) { s.play(), s.swapAs(Wrap, Wrap); }},
        {{"sounds/battle_double_five.mp3"}, [](Sounds& s) { s.play(), s.swapAs(ColorBomb, ColorBomb); }},
        {{"sounds/battle_rainbow_hit.mp3"}, [](Sounds& s) { s.play(), s.swapAs(ColorBomb, None); }},
        {{"sounds/battle_ice.mp3"},
         [](Sounds& s) {
             // Here play(6) still puts the player at level 8, as max(6, 8) is 8, while play(23)
             // below puts the player at 23.
             s.play(6);
             s.setOffNextTo([](IntCoord at) { return board().cells[at].lightUpLevel > 0; });
         }},
        {{"sounds/zombie_dead.mp3"},
         [](Sounds& s) {
             s.play(23);
             s.setOffNextTo([](IntCoord at) { return board().items[at].venomLevel > 0; });
         }},
        {{"sounds/zombie_add.mp3"}, [](Sounds& s) { s.play(23), s.swap(true); }},
        {{"sounds/battle_tarot_collect.mp3"},
         [](Sounds& s) {
             s.play(21);
             // Only the ice on one cell of a sea animal is left.
             IntCoord animal;
             // The default coordinate stands for "none found yet", so the first sea animal's cell
             // is kept.
             for (const IntCoord at : board().cells.positions())
                 if (board().cells[at].seaAnimal > 0 && animal == IntCoord{})
                     animal = at;
             for (const IntCoord at : board().cells.positions())
                 if (at != animal)
                     board().cells[at].lightUpLevel = 0;
             // The test accepts that one cell only, so the blast has to strike the last ice.
             s.setOffNextTo([animal](IntCoord at) { return at == animal; });
         }},
        // The board's view
        {{"sounds/item_1_use.mp3"}, [](Sounds& s) { s.play(), s.useProp(PropId::Hammer); }},
        {{"sounds/item_2_use.mp3"}, [](Sounds& s) { s.play(), s.useProp(PropId::Cross); }},
        {{"sounds/item_3_use.mp3"}, [](Sounds& s) { s.play(), s.useProp(PropId::Color); }},
        // The in-game form and its panels
        {{"sounds/shuffing.mp3"}, [](Sounds& s) { s.play(), board().useProps(PropId::Shuffle), s.driver.frames(2); }},
        {{"sounds/level_target.mp3"}, [](Sounds& s) { s.play(1); }},
        {{"sounds/battle_target.mp3"},
         [](Sounds& s) {
             s.play(1);
             // A count of zero finishes the first target without playing for it.
             form().setTargetNumber(board().orderList[0].key(), 0, {}, 0);
             s.driver.frames(120);
         }},
        {{"sounds/battle_star.mp3"},
         [](Sounds& s) {
             s.play(2);
             // The score is set exactly to the first star's threshold, as scoring on the board
             // would take many moves.
             board().score = meta(2).starScores[0];
             form().refreshScore();
             s.driver.frames(120);
         }},
        {{"sounds/bunny_in_hat.mp3"},
         [](Sounds& s) {
             s.play();
             form().addChild(RabbitHat::create());
             // The hat was added just before, so it is looked for at the end of the children. The
             // cast to a reference throws if something else is there.
             dynamic_cast<RabbitHat&>(*form().getChildren().back()).runDropAnimation(1, {});
         }},
        {{"sounds/you_win.mp3"}, [](Sounds& s) { s.play(), form().showBonusTime({}), s.driver.frames(2); }},
        {{"sounds/win_vic.mp3"},
         [](Sounds& s) {
             s.play(1);
             // The level starts in its own mode and becomes a boss level only for the win.
             board().modeId = GameModeId::Boss;
             form().passLevel(meta(1).starScores[2]);
             s.driver.await("win");
         }},
        // The forms after a level
        {{"sounds/winstar_1.mp3"}, [](Sounds& s) { s.openWin(1); }},
        {{"sounds/winstar_2.mp3"}, [](Sounds& s) { s.openWin(2); }},
        {{"sounds/winstar_3.mp3"}, [](Sounds& s) { s.openWin(3); }},
        {{"sounds/replay.mp3"}, [](Sounds& s) { s.replay(8, "bt3"); }},
        {{"sounds/replay.mp3"}, [](Sounds& s) { s.replay(3, "bt4"); }},
        // The world map
        {{"sounds/level_open.mp3"}, [](Sounds& s) { s.winNewest(9), s.driver.await("standby"); }},
        // The first visit drops the teaching levels and shows the gift; the map's reveal drops the next page's levels;
        // a later teaching level brings the kit.
        {{"sounds/ui_chehuo.mp3", "sounds/ui_luodi.mp3", "sounds/boss_target.mp3"},
         [](Sounds& s) { s.winNewest(1), s.driver.await("standby"); }},
        {{"sounds/ui_luodi.mp3"}, [](Sounds& s) { s.winNewest(5), s.driver.await("get_tips"); }},
        {{"sounds/boss_target.mp3", "sounds/ui_xiuli01.mp3"},
         [](Sounds& s) { s.winNewest(2), s.driver.await("standby"); }},
        {{"sounds/ui_chelun.mp3"},
         [](Sounds& s) {
             s.winNewest(5);
             // The map comes to rest only after this form is answered, so the press comes before
             // the wait.
             s.driver.press("get_tips", "bt1");
             s.driver.await("standby");
         }},
    };
    for (const auto& [sounds, where] : cases) {
        SCOPED_TRACE(sounds.front());
        // Installed anew for each row, so that a sound from an earlier row cannot satisfy this
        // one.
        test::RecordingAudioDevice& audio = test::RecordingAudioDevice::install();
        where(*this);
        for (const char* sound : sounds)
            EXPECT_THAT(audio.playedPaths(), Contains(sound)) << sound;
        // Forms left open by this row would otherwise lie over the next one.
        cc::UIManager::getInstance().removeAllPopUpForm();
    }
}

} // namespace
