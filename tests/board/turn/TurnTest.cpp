/*
 * Checks what happens within a turn: swaps, hints, props, the chain of mechanics that runs once
 * the board is stable, and the handshakes in which the board waits for its display or HUD to
 * finish an animation. The boards are rows of text stepped frame by frame, so tests can pin down
 * exact timings as well as results. Displays and HUDs that keep a completion, or are absent
 * altogether, show that the game's outcome does not depend on them.
 */
#include "board/model/BoardGeometry.h"
#include "tests/board/turn/TurnFixtures.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Swap, OneThatFailsCostsOnlyTime)
{
    // The second swap would make 2 1 1 1 and match, but the wall between the first two cells
    // blocks it. The number is how many frames the board stays busy; it takes moves again one
    // frame later.
    const std::pair<const char*, int> cases[] = {{"1 2 3", 20}, {"1+wallR 2 1 1", 18}};
    for (const auto& [row, frames] : cases) {
        OpenBoard game(withSpareMove({row}));
        const Rows before = game.dump();
        ASSERT_TRUE(game->trySwapItem({0, 0}, {0, 1}));
        // These cells hold the spare move, a swap that would match on an idle board, so the
        // refusal can only come from the board being busy.
        EXPECT_FALSE(game->trySwapItem({2, 2}, {2, 3})) << "a busy board takes no swap";
        game.step(frames);
        EXPECT_FALSE(game->isWaitingOperation);
        game.step();
        EXPECT_TRUE(game->isWaitingOperation);
        EXPECT_EQ(game.dump(), before);
        EXPECT_EQ(game->movesLeft, 20);
        EXPECT_THAT(game.services.sounds, ElementsAre("sounds/battle_nochange.mp3"));
    }
}

TEST(Swap, ATapSetsOffALineAndOnAnythingElseReturnsToWaiting)
{
    OpenBoard game(withSpareMove({"1 2- 3"}));
    game->touchLineWrapItem({0, 0});
    game.rest();
    EXPECT_EQ(game->movesLeft, 20);
    game->touchLineWrapItem({0, 1});
    game.rest();
    EXPECT_EQ(game.row(0), ". . .");
    EXPECT_EQ(game.hud.moveCount, 19);
}

TEST(Hint, ShowsTheMoveEveryEightAndAHalfSecondsUnlessAGuideRuns)
{
    struct HintDisplay : BoardDisplay {
        void showAdviseEffect(IntCoord cell, IntCoord direction, bool isMover) override
        {
            ++showing;
            nudges.emplace_back(cell, direction);
            if (isMover)
                moves.push_back(cell + direction);
        }
        void stopAdviseEffect(IntCoord) override { showing = 0; }

        int showing = 0;
        std::vector<std::pair<IntCoord, IntCoord>> nudges;
        std::vector<IntCoord> moves;
    } display;
    OpenBoard game(textLevel({"1 1 2 1"}));
    game->setDisplay(&display);

    // At 60 frames a second, eight and a half seconds are 510 frames: nothing may show at 509, and
    // the hint comes with the next.
    game.step(509);
    EXPECT_THAT(display.moves, IsEmpty());
    game.step();
    EXPECT_THAT(display.moves, ElementsAre(IntCoord{0, 2}));
    // The item to move leans its way, and the pair that it joins leans towards it.
    const IntCoord left{0, -1}, right{0, 1};
    EXPECT_THAT(display.nudges, testing::UnorderedElementsAre(testing::Pair(IntCoord{0, 0}, right),
                                                              testing::Pair(IntCoord{0, 1}, right),
                                                              testing::Pair(IntCoord{0, 3}, left)));
    EXPECT_EQ(display.showing, 3);
    // A full period passes without a hint while the guide runs, and the period after it brings the
    // second one.
    game.services.guideRunning = true;
    game.step(510);
    game.services.guideRunning = false;
    game.step(510);
    EXPECT_EQ(display.moves.size(), 2u);
    game->trySwapItem({0, 2}, {0, 3});
    EXPECT_EQ(display.showing, 0);
}

TEST(Props, EachActsOnItsCellAndCostsNoMove)
{
    // The second cell matters to the forced swap. It turns 1 2 into 2 1 and leaves it so without a
    // match, whereas 1 2 1 1 becomes 2 1 1 1 and the three 1s clear. The cross empties the row and
    // the column of its cell.
    const struct {
        PropId prop;
        Rows before;
        Rows after;
    } cases[] = {
        {PropId::Hammer, {"snow2 1"}, {"snow1 1"}},
        {PropId::Hammer, {"3 1"}, {". 1"}},
        {PropId::Cross, {"1 2 3", "4 # #"}, {". . .", ". # #"}},
        {PropId::Color, {"1 2 1 3 1"}, {". 2 . 3 ."}},
        {PropId::ForceSwap, {"1 2"}, {"2 1"}},
        {PropId::ForceSwap, {"1 2 1 1"}, {"2 . . ."}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.before[0]);
        OpenBoard game(withSpareMove(each.before));
        ASSERT_TRUE(game->useProps(each.prop, {0, 0}, {0, 1}));
        game.rest();
        Rows rows = game.dump();
        // Cuts off the rows that withSpareMove added below the case.
        rows.resize(each.after.size());
        EXPECT_EQ(rows, each.after);
        EXPECT_EQ(game->movesLeft, 20);
        EXPECT_THAT(game.services.events, ElementsAre("use_prop_" + std::to_string(toInt(each.prop))));
    }
}

TEST(Props, TheHammerCrossAndColourStrikeASecondAfterTheyStart)
{
    for (const PropId prop : {PropId::Hammer, PropId::Cross, PropId::Color}) {
        OpenBoard game(withSpareMove({"1 2 1 3 1"}));
        ASSERT_TRUE(game->useProps(prop, {0, 0}, {}));
        int frames = 0;
        for (; game.row(0) == "1 2 1 3 1" && frames <= kFramesPerSecond; ++frames)
            game.step();
        EXPECT_EQ(frames, 1 + kFramesPerSecond) << "prop " << toInt(prop); // a frame to start, then their second
    }
}

TEST(Props, OneThatCannotActIsRefusedAndNotReported)
{
    OpenBoard game(textLevel({"ing 2+lock # 1 1 2 1"}));
    // The colour is changed after opening, because a board without a move would be reshuffled
    // while it opens. The refusals below are for an ingredient, no cell, a locked item, two cells
    // that are not neighbours, and the colours 1 1 2 3, which hold no three alike.
    game.item({0, 6}).color = AnimalTypeConfig::Color3; // now no shuffle can make a move
    EXPECT_FALSE(game->useProps(PropId::Hammer, {0, 0}));
    EXPECT_FALSE(game->useProps(PropId::Cross));
    EXPECT_FALSE(game->useProps(PropId::Color, {0, 1}));
    EXPECT_FALSE(game->useProps(PropId::ForceSwap, {0, 3}, {0, 5}));
    EXPECT_FALSE(game->useProps(PropId::Shuffle));
    EXPECT_THAT(game.services.events, IsEmpty());
    EXPECT_TRUE(game->isWaitingOperation);
}

TEST(Props, OnlyActionsInProgressKeepThemFromBeingUsed)
{
    OpenBoard game(withSpareMove({"1 2 3"}));
    using enum GameItemActionType;
    // These three kinds of action may stay on the board while it waits for a move, so the shuffle
    // is accepted despite them; the SpecialMix further down is not passed over.
    for (const auto resting : {BrownFurballSpecialMark, BrownFurballMatchMark, ScorePopup})
        game->addGameAction(GameBoardActionDataSet::create(resting, 1, {0, 0}));
    EXPECT_TRUE(game->useProps(PropId::Shuffle));
    game.rest();
    EXPECT_EQ(game.hud.reshuffles, 1);
    game->addGameAction(GameBoardActionDataSet::create(SpecialMix, 12, {0, 0}));
    EXPECT_FALSE(game->useProps(PropId::Hammer, {0, 0}));
}

TEST(Props, AShuffleThatOutlastsAnotherPropLetsThatPropsHitSettle)
{
    OpenBoard game(withSpareMove({"1 2 1 3 1"}));
    ASSERT_TRUE(game->useProps(PropId::Hammer, {0, 0}));
    // Ten frames in, the hammer has not struck yet, so its hit falls into the shuffle. The gap at
    // {0, 0} and the cleared falling flag show that the hit was both made and settled.
    game.step(10);
    ASSERT_TRUE(game->useProps(PropId::Shuffle));
    game.rest();
    EXPECT_FALSE(game->needCheckFalling);
    EXPECT_EQ(game.row(0).front(), '.');
}

TEST(Props, TheOpeningGiftTurnsOneAnimalIntoItsSpecial)
{
    using enum AnimalTypeConfig;
    const std::pair<PrevProp, std::set<AnimalTypeConfig>> cases[] = {{PrevProp::None, {}},
                                                                     {PrevProp::Wrap, {Wrap}},
                                                                     {PrevProp::Line, {RowLine, ColumnLine}},
                                                                     {PrevProp::ColorBomb, {ColorBomb}}};
    for (const auto& [gift, kinds] : cases) {
        OpenBoard game(textLevel({"1 1 2 1"}));
        game.services.prevProp = gift;
        // The call succeeds even for None, which leaves the board without a special. A line may
        // come out in either direction.
        EXPECT_TRUE(game->usePrevProps());
        game.rest();
        EXPECT_TRUE(game->isWaitingOperation);
        const auto specials = game->findItems([](const GameItemData& item) { return isSpecial(item.special); });
        ASSERT_EQ(specials.size(), kinds.empty() ? 0u : 1u);
        for (const IntCoord at : specials)
            EXPECT_THAT(kinds, Contains(game.item(at).special));
    }
}

TEST(StableChain, RunsTheMechanicsInOrderAndOnlyAfterAMove)
{
    // The dye comes before the belt, so the belt carries off the new colour, and the floor with it.
    LevelConfig level = withSpareMove({"1 1 2 1 # 4+dye3+beltR 2+beltR 6+beltR+in"});
    // The grid is indexed by row and then column, but the portal ends below are column first: the
    // belt leaves at column 7 and comes back in at column 5.
    level.tileGrid[0][5].setTileData(TileConst::PortalExit);
    level.portals = {{{7, 0}, {5, 0}}};
    OpenBoard game(level);
    EXPECT_EQ(game.row(0), "1 1 2 1 # 4 2 6");
    game.matchFirstRow();
    // The dye first turns 4 2 6 into 3 2 6, then the belt moves each one to the right and brings
    // the 6 round through the portal: 6 3 2. With the belt first, the 4 would have left the dye
    // uncoloured.
    EXPECT_EQ(game.row(0), ". . . 2 # 6 3 2");
    EXPECT_EQ(game.cell({0, 6}).dyeColor(), AnimalTypeConfig::Color3);
}

TEST(StableChain, ReshufflesABoardWithoutAMoveBeforeThePlayerGetsIt)
{
    OpenBoard game(textLevel({"1 2 3 1", "3 4 5 6", "2 6 4 1"}));
    EXPECT_EQ(game.hud.reshuffles, 1);
    EXPECT_GT(game.frames(), kFramesPerSecond + 55);
    EXPECT_THAT(game->hintCells, testing::Not(IsEmpty()));
}

TEST(StableChain, AFailedReshuffleEndsTheLevelByItsTarget)
{
    // The match scores 30 and leaves a lone 2, so no shuffle can make a move. A first star at 30
    // is then a pass, and one at 31 a failure without the offer to continue.
    for (const int firstStar : {30, 31}) {
        LevelConfig level = textLevel({"1 1 2 1"});
        level.scoreTargets[0] = firstStar;
        OpenBoard game(level);
        game.matchFirstRow();
        const bool isWon = firstStar == 30;
        EXPECT_EQ(game->playStatus, isWon ? GamePlayStatus::Passed : GamePlayStatus::Failed);
        EXPECT_EQ(game.hud.failures, std::vector<bool>(isWon ? 0 : 1, false));
        EXPECT_FALSE(game.hud.touchEnabled);
    }
}

TEST(StableChain, AnOctopusLosesAForbiddenLevelInsteadOfSpreading)
{
    OpenBoard game(withSpareMove({"1 1 2 1 octopus"}));
    // With the level at 2, the turn uses up one and no venom appears.
    game.item({0, 4}).octopusForbidLevel = 2;
    game.matchFirstRow();
    EXPECT_EQ(game.item({0, 4}).octopusForbidLevel, 1);
    EXPECT_EQ(game->getItemAmountByItemType(GameItemType::Venom), 0);
}

TEST(Handshake, OneThatIsNeverAnsweredIsLoggedAndCompleted)
{
    struct ForgetfulDisplay : BoardDisplay {
        void playVenomSpread(IntCoord, IntCoord, GameItemType, Completion done) override { late = done; }
        Completion late;
    } display;
    LogCapture log;
    OpenBoard game(withSpareMove({"1 1 2 1 # 3 venom"}));
    game->setDisplay(&display);
    // The display stores the completion and does not run it, so the board can come to rest only by
    // giving up the wait. The venom has spread all the same, and the answer at the end of the test
    // arrives after that.
    game.matchFirstRow();
    EXPECT_EQ(game.row(0), ". . . 2 # venom venom");
    EXPECT_EQ(game->expiredHandshakes, 1);
    EXPECT_EQ(log.count("not answered"), 1);
    display.late();
}

TEST(Handshake, PlaysTheSameWithoutADisplayOrAHud)
{
    const LevelConfig level = withSpareMove({"1 1 2 1 # 3 venom # c4", "#", "2+grey 3 # ball"});
    OpenBoard timed(level);
    timed.matchFirstRow();

    TextBoard bare(level);
    bare->setDisplay(nullptr);
    bare->setHud(nullptr);
    bare.open();
    bare.swap({0, 2}, {0, 3});
    EXPECT_EQ(bare.dump(), timed.dump());
    // Equal dumps alone would also result if neither board had run this step; the changed colour
    // shows that it ran without a display.
    EXPECT_NE(bare.item({0, 8}).color, AnimalTypeConfig::Color4);
    EXPECT_LT(bare.frames(), timed.frames());
}

TEST(Handshake, ACompletionThatOutlivesTheBoardDoesNothing)
{
    struct SlowHud : BoardHud {
        void playLevelTargetPanelAnim(Completion done) override { late = done; }
        void popUpFormGoal() override { ADD_FAILURE(); }
        Completion late;
    } hud;
    auto board = GameBoardLogic::create(1, textLevel({"1 1 2 1"}));
    board->setHud(&hud);
    board->onGameInit();
    // The board goes while its HUD still holds the completion of the target panel. Running that
    // afterwards must not lead on to popUpFormGoal, which would fail the test.
    board.reset();
    hud.late();
}

TEST(Falling, AGapDoesNotCircleThroughAPortalAndASlideForEver)
{
    LevelConfig level = withSpareMove({"# .+out", "1 #", "2+in"});
    // Column 0, row 2 leads to column 1, row 0, from where an item can slide down into column 0
    // again. Two items share this ring of three cells, so the gap could travel round it without
    // end and opening would not come to rest.
    level.portals = {{{0, 2}, {1, 0}}};
    EXPECT_TRUE(OpenBoard(level)->isWaitingOperation);
}

} // namespace
