/*
 * Plays small boards written as rows of text in the various game modes and checks how a level
 * starts, scrolls, is won and is lost. A test builds a LevelConfig, lets TextBoard or OpenBoard
 * run it frame by frame, then compares the status, the text dump and what the HUD and services
 * recorded. An OpenBoard is at rest before its first move; a plain TextBoard serves where the mode
 * is queried directly or the display must go before opening. Cells are written row first.
 */
#include "board/model/BoardGeometry.h"
#include "board/modes/ClassicMode.h"
#include "board/modes/DigMoveMode.h"
#include "board/modes/DropDownMode.h"
#include "board/modes/LightUpMode.h"
#include "board/modes/SeaOrderMode.h"
#include "tests/board/turn/TurnFixtures.h"

namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Modes, EachNameGetsItsClass)
{
    // Several names share a class, and "WorldCUP" and "unheard of" both end up with the plain
    // GameMode instead of failing.
    const std::pair<const char*, const std::type_info&> cases[] = {{"Classicmoves", typeid(ClassicMoveMode)},
                                                                   {"Classic", typeid(ClassicMode)},
                                                                   {"Dropdown", typeid(DropDownMode)},
                                                                   {"Lightup", typeid(LightUpMode)},
                                                                   {"DigMove", typeid(DigMoveMode)},
                                                                   {"Order", typeid(OrderMode)},
                                                                   {"seaOrder", typeid(SeaOrderMode)},
                                                                   {"Boss", typeid(BossMode)},
                                                                   {"halloween", typeid(ClassicMoveMode)},
                                                                   {"RabbitWeekly", typeid(ClassicMoveMode)},
                                                                   {"WorldCUP", typeid(GameMode)},
                                                                   {"unheard of", typeid(GameMode)}};
    for (const auto& [name, type] : cases) {
        TextBoard game(textLevel({"1"}, name));
        const GameMode& mode = *game->gameMode;
        EXPECT_EQ(typeid(mode), type) << name;
    }
}

TEST(Modes, ReachingTheTargetWinsAndPaysForTheMovesLeft)
{
    // The score is what the turn earns before the bonus for moves left. In Dropdown, for example,
    // the swap that completes the three 1s also puts the ingredient on the exit, which adds 1000
    // to the match's 30.
    const struct {
        const char* mode;
        Rows rows;
        OrderKey target;
        int score;
    } cases[] = {
        {"Classicmoves", {"1 1 2 1"}, {}, 30},
        {"Dropdown", {"1 1 ing 1+exit"}, orders::kIngredient, 30 + 1000},
        {"Lightup", {"1+ice1 1 2 1"}, orders::kLightUp, 30 + 200},
        {"DigMove", {"1 1 2 1", "jewel1"}, orders::kJewel, 30 + 2 * 1500},
        {"Order", {"1 1 2 1"}, orders::animal(AnimalTypeConfig::Color1), 30},
        {"Boss", {"1 1 2 1"}, {}, 30}, // its orders count, but are not shown
        {"seaOrder", {"1+ice1 1 2 1"}, orders::kSeaAnimal, 30 + 200 + 2000},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.mode);
        LevelConfig level = withSpareMove(each.rows, each.mode);
        level.moveLimit = 8;
        level.scoreTargets = {10, 20, 30};
        level.ingredients = 1;
        level.orderList = {{"1_1", 3}};
        level.seaAnimalMap = {{2}};
        OpenBoard game(level);
        const auto targets = game->gameMode->getTargets();
        // Classicmoves and Boss list no targets, which counts as an empty key here; otherwise the
        // first target is compared.
        EXPECT_EQ(targets.empty() ? OrderKey{} : targets[0].key(), each.target);
        EXPECT_EQ(game.hud.goalsShown, 1);

        game.matchFirstRow();
        EXPECT_EQ(game->playStatus, GamePlayStatus::Passed);
        // One of the eight moves is spent and each of the seven left pays 1500, so Classicmoves
        // reports 30 + 10500 = 10530, and reports it once.
        EXPECT_THAT(game.hud.passes, ElementsAre(each.score + 7 * 1500));
        EXPECT_THAT(game.services.events, ElementsAre("rest_steps=7"));
        EXPECT_EQ(game.hud.moveCount, 0);
    }
}

TEST(Modes, ThePassIsReportedOnceAndWithItsBonusEvenWhenTheBannerIsMissing)
{
    struct InstantHud : BoardHud {
        void passLevel(int score) override { passes.push_back(score); }
        std::vector<int> passes;
    } hud;
    OpenBoard game(withSpareMove({"1 1 2 1"}));
    game->setHud(&hud);
    game->score = game->starScores[0];
    game->setGamePlayStatus(GamePlayStatus::Ended);
    game.step(29);
    EXPECT_EQ(game->playStatus, GamePlayStatus::Ended);
    game.step();
    // Setting Passed by hand after the thirtieth frame must not add a second report. No move was
    // made, so the one score holds the bonus for all 20 moves, 30000.
    game->setGamePlayStatus(GamePlayStatus::Passed);
    EXPECT_THAT(hud.passes, ElementsAre(game->starScores[0] + 20 * 1500));
}

TEST(MoveMode, RunningOutOffersAContinueOfEightMoves)
{
    // No plain animal is left by then.
    LevelConfig level = textLevel({"1 1 2- 1", "#", "c5 c5 c6 c5", "c3 c4 c3 c3", "3- 4-"});
    level.moveLimit = 1;
    OpenBoard game(level);
    game.matchFirstRow();
    EXPECT_EQ(game->playStatus, GamePlayStatus::Ended);
    EXPECT_THAT(game.hud.failures, ElementsAre(true));
    ASSERT_THAT(game->getMoveAnimalNormalItem(), IsEmpty());

    // The counter stands at 0 by now, so the eight moves of the revive are the whole count when
    // play resumes.
    EXPECT_TRUE(game->addRevive());
    game->setGamePlayStatus(GamePlayStatus::Playing);
    game.rest();
    EXPECT_TRUE(game->isWaitingOperation);
    EXPECT_EQ(game.hud.moveCount, 8);
}

TEST(MoveMode, WarnsOnceAsItGoesFromSixMovesToFive)
{
    LevelConfig level = textLevel({"1"});
    level.moveLimit = 7;
    TextBoard game(level);
    std::vector<int> warnings;
    // The count goes from 7 to 6, 5 and 4: the second call warns, and the third must not repeat
    // it.
    for (int move = 0; move < 3; ++move) {
        game->gameMode->useMove();
        warnings.push_back(game.hud.fiveMoveWarnings);
    }
    EXPECT_THAT(warnings, ElementsAre(0, 1, 1));
}

TEST(ClassicMode, TimeRunningOutEndsTheLevelWhateverTheBoardIsDoing)
{
    const IntCoord swaps[][2] = {{{}, {}}, {{0, 1}, {0, 2}}, {{0, 2}, {0, 3}}}; // none, a swap back, a match
    for (const auto& [first, second] : swaps) {
        LevelConfig level = withSpareMove({"1 1 2 1"}, "Classic");
        level.timeLimit = 3;
        OpenBoard game(level);
        game.step(kFramesPerSecond);
        EXPECT_EQ(game.hud.moveCount, 2);
        // Stops six frames short of the three seconds, so that a swap begun here is still running
        // when time is up. The 12 frames that follow end six frames past the limit.
        game.step(2 * kFramesPerSecond - 6);
        const bool isBusy = game->trySwapItem(first, second);
        game.step(12);
        // An idle board has ended by now, while one in the middle of a swap may settle first. The
        // empty coordinates of the first case are refused, which leaves the board idle.
        EXPECT_EQ(game->playStatus == GamePlayStatus::Playing, isBusy) << first;
        game.step(kFramesPerSecond);
        EXPECT_THAT(game.hud.failures, ElementsAre(false)) << first;
        EXPECT_EQ(game.hud.moveCount, 0);
    }
}

TEST(OrderMode, ALostVenomOrderAllowsOneMoreMoveAndNoContinue)
{
    for (const int moves : {1, 9}) {
        LevelConfig level = withSpareMove({"1 1 2 1", "venom", "#", "3 3 4 3"}, "Order");
        // The order wants two and the board holds a single venom, so once that is gone the order
        // cannot be filled.
        level.orderList = {{"4_3", 2}};
        level.moveLimit = moves;
        OpenBoard game(level);
        game.matchFirstRow(); // takes the only venom: with one move, on the last one
        EXPECT_EQ(game->playStatus, GamePlayStatus::Playing) << moves;
        // This match is the one extra move, and the level is lost after it even with moves to
        // spare: a limit of 9 leaves 7, and a limit of 1 stays at 0 instead of reaching -1.
        game.swap({3, 2}, {3, 3});
        EXPECT_EQ(game->playStatus, GamePlayStatus::Failed);
        EXPECT_THAT(game.hud.failures, ElementsAre(false));
        EXPECT_EQ(game->movesLeft, std::max(moves - 2, 0));
    }
}

TEST(OrderMode, CountsACellOnceWhenItTurnsGoldAndNotWhenABeltCarriesIt)
{
    OpenBoard game(withSpareMove({"1+gold 1 2+beltR 1+beltL"}, "Order"));
    ASSERT_EQ(game->orderList.size(), 1u);
    // The test sets no order itself. The two rows have 4 + 4 cells, and one is gold from the
    // start, which leaves 7 to turn.
    EXPECT_EQ(game->orderList[0].count, 7);
    EXPECT_FALSE(game->orderList[0].panelFlag);
    for (int twice = 0; twice < 2; ++twice)
        game->addGameAction(GameBoardActionDataSet::create(GameItemActionType::GoldFloor, 100, {0, 1}));
    game.matchFirstRow();
    // The match turns {0, 2} gold and the belt then carries that floor to {0, 3}. Together with
    // {0, 1}, which two actions hit but which counts once, that makes 2; the carried floor adds
    // nothing.
    EXPECT_TRUE(game.cell({0, 3}).hasGoldFloor);
    EXPECT_EQ(game->orderList[0].collected, 2);
}

TEST(DropDownMode, StartsWithIngredientsInPlaceOfPlainAnimalsOnTheirProducers)
{
    LevelConfig level = textLevel({"1+srcIng 2-+srcIng 3+p4 4+src"}, "Dropdown");
    // Three are wanted but only two cells qualify: the 2- is a special and stays, and the 4 does
    // not stand on an ingredient producer.
    level.numIngredientsOnScreen = 3;
    EXPECT_THAT(TextBoard(level).dump(), ElementsAre("ing 2- ing 4"));
}

TEST(DigMoveMode, BringsTheFieldUpOnceTheGroundIsLowAndSettlesBeforeTheNextMove)
{
    struct HeldScroll : BoardDisplay {
        void scrollMoreDigView(const Grid<GameItemData>& items, const Grid<GameBoardData>& cells, Completion done,
                               bool) override
        {
            // The nine rows in view and the two that come up are handed over as one grid of
            // eleven, numbered through to row 10.
            rows.push_back(items.rowCount());
            EXPECT_EQ(cells.rowCount(), items.rowCount());
            EXPECT_EQ((items[{10, 0}].row), 10);
            scrolled = std::move(done);
            calls.push_back("scroll");
        }
        void hideItemViewLayer() override { calls.push_back("hide"); }
        void showItemViewLayer() override { calls.push_back("show"); }
        void reInitByGameBoardLogic() override { calls.push_back("rebuild"); }
        void removeDigScrollView() override { calls.push_back("remove"); }

        std::vector<int> rows;
        std::vector<std::string> calls;
        Completion scrolled;
    } display;
    OpenBoard game(digLevel(kLowDigGround, {"ground2 ground2 ground2 ground2", "4 3 4 3", "5 5 6 5"}));
    game->setDisplay(&display);
    display.calls.clear();

    ASSERT_TRUE(game->trySwapItem({0, 2}, {0, 3}));
    game.step(200);
    ASSERT_THAT(display.rows, ElementsAre(11));
    EXPECT_FALSE(game->isWaitingOperation);
    EXPECT_EQ(game.row(0), ". . . 2") << "the field moves only when the picture has";
    // The display has held on to the completion until here, so the test decides when the scroll
    // ends. Only now do the rows move up by two.
    display.scrolled();
    game.rest();
    EXPECT_THAT(display.calls, ElementsAre("hide", "scroll", "rebuild", "show", "remove"));
    EXPECT_EQ(game->digScrollOffset, 2);
    EXPECT_EQ(game.row(0), "1 1 2 1");
    EXPECT_EQ(game.row(6), "jewel1 ground1 ground1 jewel1");
    EXPECT_EQ(game.row(7), "ground2 ground2 ground2 ground2");
    EXPECT_EQ(game.row(8), "4 3 4 3");
    // Items and cells carry their own coordinates, which have to follow the rows when these move.
    EXPECT_EQ(game.item({8, 1}).position(), (IntCoord{8, 1}));
    EXPECT_EQ(game.cell({8, 1}).position(), (IntCoord{8, 1}));
    EXPECT_TRUE(game.cell({0, 3}).isProducer) << "the producers stay where they are";
    EXPECT_FALSE(game.cell({2, 3}).isProducer);

    // The next move leaves the ground four rows high.
    game.swap({0, 2}, {0, 3});
    EXPECT_THAT(display.rows, ElementsAre(11));
}

TEST(DigMoveMode, PlaysTheSameScrollWithoutADisplay)
{
    const LevelConfig level = digLevel(kLowDigGround, {"ground2 ground2 ground2 ground2", "5 5 5 6"});
    OpenBoard timed(level);
    timed.matchFirstRow();
    // The three 5s arrive side by side, clear without a move and take a layer off the ground above
    // them, from ground2 to ground1. The 6 leaves the ground over it alone.
    EXPECT_EQ(timed.row(7), "ground1 ground1 ground1 ground2") << "the rows that come up are matched";
    EXPECT_EQ(timed.row(8), ". . . 6");

    TextBoard bare(level);
    // OpenBoard opens the level in its constructor, too early for this; the display has to be gone
    // before the board opens.
    bare->setDisplay(nullptr);
    bare.open();
    bare.swap({0, 2}, {0, 3});
    EXPECT_EQ(bare.dump(), timed.dump());
    EXPECT_LT(bare.frames(), timed.frames());
}

TEST(DigMoveMode, ScrollsWhenTheGroundIsLowBringingItBackToFourRows)
{
    const Rows field(7, "1 2 3 4");
    // The height of the ground runs from its topmost ground or jewel row down to the bottom row.
    // While targets are left, a height of 2 or less scrolls and 3 does not; once the level is won,
    // 3 scrolls too. The distance is 4 minus the height, limited by the rows still below: height 2
    // moves 2 rows with 3 below, 1 row with 1 below, and none once all 3 have been used.
    const struct {
        Rows ground;
        int rowsBelow;
        int scrolledBefore;
        bool isWon;
        int scrolled;
    } cases[] = {
        {{"ground1", "jewel1"}, 3, 0, false, 2},
        {{"1", "jewel1"}, 5, 0, false, 3},
        {{"ground1", "jewel1"}, 1, 0, false, 1},
        {{"ground1", "jewel1"}, 3, 3, false, 0},
        {{"1", "1"}, 5, 0, true, 4},
        {{"ground1", "jewel1", "4"}, 3, 0, false, 0},
        {{"ground1", "1", "jewel1"}, 3, 0, true, 1},
        {{"ground1", "1", "jewel1", "4"}, 3, 0, true, 0},
    };
    for (const auto& each : cases) {
        Rows rows(field.begin(), field.begin() + kBoardRows - int(each.ground.size()));
        rows.insert(rows.end(), each.ground.begin(), each.ground.end());
        TextBoard game(digLevel(rows, Rows(each.rowsBelow, "ground3")));
        game->setDisplay(nullptr);
        game->digScrollOffset = each.scrolledBefore;
        if (each.isWon)
            game->digTargetsLeft = 0;
        auto& mode = dynamic_cast<DigMoveMode&>(*game->gameMode);

        int calls = 0;
        // The callback has to run exactly once whether or not anything scrolls, and without a
        // display it has run by the time the call returns.
        EXPECT_EQ(mode.checkScrollDigGround([&] { ++calls; }), each.scrolled > 0) << rows.back();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(game->digScrollOffset, each.scrolledBefore + each.scrolled);
        EXPECT_EQ(game.dump().back(), each.scrolled > 0 ? "ground3" : each.ground.back());
    }
}

TEST(Butterflies, AimAtTheTargetThenAtObstaclesThenAtAnything)
{
    const struct {
        const char* mode;
        Rows rows;
        std::vector<IntCoord> aims;
    } cases[] = {
        {"Classicmoves", {"1 snow1"}, {}},
        {"Lightup", {"1 snow1 2+ice1 ing"}, {{0, 2}, {0, 1}, {0, 0}}},
        {"seaOrder", {"1+ice1 2 3+lock @"}, {{0, 0}, {0, 2}, {0, 1}}},
        {"DigMove", {"ground1 coin1 jewel2"}, {{0, 2}, {0, 1}, {0, 0}}},
        {"Order", {"1 2+grey 3 jar"}, {{0, 2}, {0, 1}, {0, 0}}},
        {"Dropdown", {"ing+out venom", "2+in"}, {{1, 0}, {0, 1}}}, // its road is a ring
    };
    for (const auto& each : cases) {
        LevelConfig level = textLevel(each.rows, each.mode);
        level.orderList = {{"1_3", 5}};
        // Portal ends are written column first, unlike the aims: column 0, row 1 leads back to
        // column 0, row 0. The way down from the ingredient so returns to its start, and the
        // search along it must still end.
        if (level.propertyCount(TileConst::PortalExit) > 0)
            level.portals = {{{0, 1}, {0, 0}}};
        TextBoard game(level);
        std::vector<IntCoord> aims;
        // A marked item is passed over by the next query, so the loop lists the cells by priority
        // until no aim is left. The ingredients are not among them.
        for (IntCoord aim; !(aim = game->getButterflyAim()).isNone(); aims.push_back(aim))
            game.item(aim).isButterflyTarget = true;
        EXPECT_EQ(aims, each.aims) << each.mode;
    }
}

} // namespace
