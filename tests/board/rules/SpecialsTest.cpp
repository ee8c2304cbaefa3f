/*
 * Sets specials off alone, in pairs and in awkward moments, and checks what they clear, pay, count
 * and sound. The tables go through expectOutcomes with a trigger that marks an item as hit, swaps
 * two cells or calls the rules directly. Tests about sand, the pace of a sweep and the length of
 * plans step frame by frame, because what they look for has gone by the time a board rests.
 */
#include "tests/board/rules/RuleCase.h"

#include "board/rules/bomb/BombItemLogic.h"
#include "board/rules/bomb/SpecialCoverLogic.h"
#include "board/rules/swap/SpecialMatchLogic.h"

#include <gmock/gmock.h>

using namespace test;
using namespace orders;

namespace {

constexpr OrderKey kFirstColour = animal(AnimalTypeConfig::Color1);
// These triggers hold cells but no board, so the same one can serve many boards.
const Trigger kHitFirst = hitting({0, 0});
const Trigger kSwapFirstTwo = swapping({0, 0}, {0, 1});
const Trigger kFlatBonusFirst = [](TextBoard& board) { SpecialMatchLogic::magicColorSwapBomb(board.board(), {0, 0}); };

TEST(Specials, ClearTheirArea)
{
    // A sweep pays 200 and 10 for each animal, so the chain of two lines with two animals gives
    // 420. A coin takes the hit and ends the sweep on its side: the 2 and the 4 beyond survive.
    // The wrap reaches two cells along its row and column and one diagonally, five animals at 20.
    // With the flat bonus, a line pays 210 but a wrap 410, since the wrap adds its own 200.
    expectOutcomes({
        {"a row, across a gap", {"2 # 1- 3", "# # 4+wallU"}, hitting({0, 2}), {". # . .", "# # 4"}, 220, {{kLine, 1}}},
        {"a column", {"2", "3", "1| 4"}, hitting({2, 0}), {".", ".", ". 4"}, 220},
        {"a wrap", {"1* 2 3 4", "5 6", "2", "3"}, kHitFirst, {". . . 4", ". .", ".", "3"}, 200 + 5 * 20, {{kWrap, 1}}},
        {"a chain", {"1- 2 3|", "# # 4"}, kHitFirst, {". . .", "# # ."}, 420, {{kLine, 2}}},
        {"coins stop a sweep", {"2 coin2 1- 3 coin1 4"}, hitting({0, 2}), {"2 coin1 . . . 4"}, 310, {{kCoin, 1}}},
        {"a sweep passes over", {"1- @ ing octopus 2"}, kHitFirst, {". @ ing octopus ."}, 210},
        {"a colour bomb picks a colour", {"@ 2 ing 2"}, kHitFirst, {". . ing ."}, 340, {{kColorBomb, 1}}},
        {"a butterfly", {"1% 2 3+ice1 snow1"}, kHitFirst, {". 2 . ."}, 310, {{kButterfly, 1}}, kLightUpMode},
        {"a butterfly without an aim", {"1% ing"}, kHitFirst, {". ing"}, 0, {{kButterfly, 0}}, kLightUpMode},
        {"a flat bonus", {"1- 2"}, kFlatBonusFirst, {". ."}, 210},
        {"a wrap keeps its bonus beside a flat one", {"1* 2"}, kFlatBonusFirst, {". ."}, 410},
        {"all but the first column",
         {"1| 2| 3|+lock 4|+grey"},
         [](TextBoard& b) { BombItemLogic::bombAll(b.board()); },
         {"1| . 3|+lock 4|"},
         600},
    });
}

TEST(Specials, DamageBlockersFloorsAndFences)
{
    // A cover takes the hit for its animal, so 2+lock and 3+grey leave a 2 and a 3. Unlike a
    // match, a sweep passes the fence and still takes the jewel behind it. A rafflesia grows once
    // for a sweep that crosses two of its cells: 700 is 200 + 500. Gold is carried on only in the
    // direction of the sweep, so 5 and 6 become gold but 3 does not. The last snow stays because
    // the locked 1 beside it shields it.
    expectOutcomes({
        {"layers and covers",
         {"1- snow2 2+lock venom ground1 3+grey 4+brown"},
         kHitFirst,
         {". snow1 2 . . 3 4+brown"},
         200 + 6 * 150,
         {{kVenom, 1}, {kGreyFurball, 1}, {kBrownFurball, 1}}},
        {"flat scores",
         {"1- ball roost1 jar 2+dandelion"},
         kHitFirst,
         {". ball roost1 . 2+dandelion"},
         200 + 5 + 400 + 100 + 400},
        {"a jewel, behind a fence", {"1- jewel1+fenceL1"}, kHitFirst, {". ."}, 200 + 300 + 2250 + 1500, {}, "DigMove"},
        {"ice, but not under a coin",
         {"1-+ice1 2+ice2 coin2+ice1"},
         kHitFirst,
         {". . coin1"},
         200 + 600 + 10,
         {},
         kLightUpMode},
        {"a matched line spares its group's ice",
         {"1-+ice2 1+ice2 1+ice2 2+ice2"},
         matchAll,
         {". . . ."},
         820 + 310,
         {},
         kLightUpMode},
        {"honey", {"1- 2+honey"}, kHitFirst, {". ."}, 510, {{kHoney, 1}}},
        {"only the side that is hit", {"1- 2+fenceL1+fenceU1"}, kHitFirst, {". ."}, 510},
        {"one plan grows a rafflesia once", {"1- raff ?", "# ? ?"}, kHitFirst, {". raff raff", "# raff raff"}, 700},
        {"and through its lower half", {"2 raff ?", "1- ? ?"}, hitting({1, 0}), {". raff raff", "2 raff raff"}, 700},
        {"the last growth frees its cells",
         {"1- raff ?", "# ? ?"},
         [](TextBoard& board) {
             // From this state a single hit has to finish the rafflesia and free all four cells.
             board.item({0, 1}).rafflesia.setState(TileConst::Rafflesia1 + 4);
             kHitFirst(board);
         },
         {". . .", "# . ."},
         700,
         {{kRafflesia, 1}}},
        {"a sweep carries gold on", {"2 1- 3 4+gold 5 6"}, hitting({0, 1}), {". . . . . ."}, 250, {{kGold, 2}}},
        {"a wrap carries gold along a ray", {"2 3 1* 4+gold 5"}, hitting({0, 2}), {". . . . ."}, 280, {{kGold, 1}}},
        {"a colour bomb reaches around",
         {"@ 1 2 1 snow1 1+lock snow1"},
         kSwapFirstTwo,
         {". . 2 . . 1 snow1"},
         300 + 40 + 100 + 200},
    });
}

TEST(Specials, TakeALayerOfSandForAThousandPointsUnlessACoinLiesOnIt)
{
    const Rows rows{"1- 2 3 coin1"};
    TextBoard bare(textLevel(rows));
    kHitFirst(bare);
    // Both boards run for the same twenty frames, so their scores can be compared.
    bare.stepRules(20);
    TextBoard sandy(textLevel(rows));
    laySand(sandy, {{0, 1}, {0, 2}, {0, 3}});
    kHitFirst(sandy);
    int mostActions = 0;
    // Sand actions end by themselves, so their number is taken in each frame and the highest kept;
    // both layers must be seen going at the same time.
    for (int frame = 0; frame < 20; ++frame) {
        sandy.stepRules();
        mostActions = std::max(mostActions, countSandActions(sandy));
    }
    EXPECT_EQ(sandy.dump(), bare.dump());
    EXPECT_EQ(sandy->score - bare->score, 2000);
    EXPECT_EQ(sandy.cell({0, 3}).sandLevel, 2);
    // Six layers were laid and two taken; the coin's cell keeps both of its own.
    EXPECT_EQ(countSand(sandy), 4);
    EXPECT_EQ(mostActions, 2);
    EXPECT_EQ(sandy->orderList.back().collected, 2);
    // The layers' actions end, and the board comes to rest.
    sandy.settle();
    EXPECT_EQ(countSandActions(sandy), 0);
    expectAtRest(sandy);

    // Hits that melt ice under a coin leave sand there.
    TextBoard coin(textLevel({"coin2"}));
    laySand(coin, {{0, 0}});
    // Here the call itself asks for ice to melt, and the coin must still shield the sand below it.
    SpecialCoverLogic::specialCoverLightUpAtPos(coin.board(), {0, 0}, 1, true);
    EXPECT_EQ(countSand(coin), 2);
    EXPECT_EQ(countSandActions(coin), 0);
}

TEST(Specials, Combine)
{
    // Two lines always clear a cross, even when both point the same way: 500 and 30 for each of
    // the four animals hit. Two wraps reach three cells where one reaches two, so the 6 survives.
    // A butterfly carries its partner to the cell it aims at, here the one with ice: the line then
    // clears the 4 below it but not the 5, and the wrap takes the 4 and the 5 but not the 3. Two
    // colour bombs remove the 2- without setting it off, hence kLine 0.
    expectOutcomes({
        {"two lines",
         {"# # 4", "2 1| 5| 3", "# # 6"},
         swapping({1, 1}, {1, 2}),
         {"# # .", ". . . .", "# # ."},
         500 + 4 * 30,
         {{kLine, 2}, {kLineLine, 1}}},
        {"two lines, one above the other",
         {"# 1-", "2 5- 3", "# 4"},
         swapping({0, 1}, {1, 1}),
         {"# .", ". . .", "# ."},
         590},
        {"wrap and line",
         {"2 3 4 5", "3 1* 6- 2", "4 2 3 6", "5 4"},
         swapping({1, 1}, {1, 2}),
         {". . . .", ". . . .", ". . . .", "5 ."},
         1000 + 8 * 30,
         {{kLine, 1}, {kWrap, 1}, {kWrapLine, 1}}},
        {"two wraps", {"1* 2* 3 4 5 6"}, kSwapFirstTwo, {". . . . . 6"}, 1500 + 3 * 40, {{kWrap, 2}, {kWrapWrap, 1}}},
        {"bomb and colour",
         {"@ 1 2 1 c1"},
         kSwapFirstTwo,
         {". . 2 . ."},
         300 + 40 + 200,
         {{kColorBomb, 1}, {kFirstColour, 3}}},
        {"bomb and line", {"1- @ 1"}, kSwapFirstTwo, {". . ."}, 700, {{kLine, 2}, {kColorBombLine, 1}}},
        {"bomb and wrap",
         {"@ 1* 2 1 3 4 5"},
         kSwapFirstTwo,
         {". . . . . . 5"},
         700 + 60,
         {{kWrap, 2}, {kColorBombWrap, 1}}},
        {"two bombs",
         {"@ @ 1 2- c3 coin2 snow2 ing"},
         kSwapFirstTwo,
         {". . . . . coin1 snow1 ing"},
         5000 + 4 * 50 + 3 * 500,
         {{kColorBomb, 2}, {kColorBombColorBomb, 1}, {kLine, 0}}},
        {"bomb and butterfly",
         {"@ 1% 2+ice1 1 3+ice1 4"},
         kSwapFirstTwo,
         {". . . . . 4"},
         300 + 2 * 210,
         {{kButterfly, 2}, {kColorBombWrap, 1}},
         kLightUpMode},
        {"line and butterfly",
         {"1% 2| 5+wallD 3+ice1", "# # # 4"},
         kSwapFirstTwo,
         {". . 5 .", "# # # ."},
         5210,
         {{kLineButterfly, 1}},
         kLightUpMode},
        {"wrap and butterfly",
         {"1% 2* 3 4 5 6+ice1"},
         kSwapFirstTwo,
         {". . 3 . . ."},
         5220,
         {{kWrapButterfly, 1}},
         kLightUpMode},
        {"two butterflies",
         {"1% 2% 3+ice1 4+ice1 5+ice1 6"},
         kSwapFirstTwo,
         {". . . . . 6"},
         5000 + 3 * 210,
         {{kButterfly, 2}, {kButterflyButterfly, 1}},
         kLightUpMode},
    });
}

TEST(Specials, TakeEachItemOnceAndNothingElse)
{
    // Two hits in one frame have to take two layers: the coin goes, and is paid and counted once.
    const auto hitCoinTwice = [](TextBoard& board) {
        BombItemLogic::tryCoverByBomb(board.board(), {0, 0});
        BombItemLogic::tryCoverByBomb(board.board(), {0, 0});
    };
    const auto takeInTheBombsOldCell = [](TextBoard& board) {
        BombItemLogic::tryCoverByBird(board.board(), {0, 0}, {0, 0}, 1);
    };
    const auto takeWhileFalling = [](TextBoard& board) {
        // After two frames the animal is on its way down, and it has to be found in the cell it
        // falls to.
        board.stepRules(2);
        BombItemLogic::tryCoverByBird(board.board(), {1, 0}, {0, 0}, 1);
    };
    // A move that was written into a cell and never ended; a spent bomb's cell and the cells of the wave forget it.
    const auto withStaleMoves = [](std::vector<IntCoord> cells, Trigger trigger) {
        return [=](TextBoard& board) {
            // The trigger goes first, so that the stale moves are written into cells already in
            // play. Each points back at its own cell and would never end by itself.
            trigger(board);
            for (const IntCoord at : cells)
                board.item(at).moveTo = board.item(at).moveFrom = at;
        };
    };
    const auto swapColouredBomb = [](TextBoard& board) {
        // With this colour the bomb is one of its own targets; it must be taken once and leave its
        // cell free for the ing.
        board.item({1, 0}).color = AnimalTypeConfig::Color1;
        swapping({1, 0}, {1, 1})(board);
    };
    // These boards settle only if no item is taken twice, forgotten or left marked. The bomb under
    // a furball pays 420: 300 for itself, 20 for the 1 and 100 for the furball. In the last case
    // the ing drops into the broken jar's cell before the wave arrives, and must still be there at
    // the end.
    expectOutcomes({
        {"a coin hit twice in a frame", {"coin2"}, hitCoinTwice, {"."}, 100, {{kCoin, 1}}},
        {"a colour bomb under a furball", {"@+brown 1"}, kHitFirst, {". ."}, 420},
        {"an animal in the colour bomb's cell", {"1"}, takeInTheBombsOldCell, {"."}, 10},
        {"a falling animal", {"1", "."}, takeWhileFalling, {".", "."}, 10, {{kFirstColour, 1}}},
        {"a bomb that takes its own colour", {"# ing", "@+wallR 1"}, swapColouredBomb, {"# .", ". ing"}, 340},
        {"combined specials above a hole", {"1- 2|", "."}, kSwapFirstTwo, {". .", "."}, 500},
        {"a spent bomb's cell", {"@ 2 1 2"}, withStaleMoves({{0, 0}}, kHitFirst), {". . 1 ."}, 340},
        {"the cells of two bombs and their wave",
         {"@ @ 1 2"},
         withStaleMoves({{0, 0}, {0, 1}, {0, 2}}, kSwapFirstTwo),
         {". . . ."},
         5200},
        {"a marked bomb that falls into the cell of the spread's bomb",
         {"# 1@", "@ 1|"},
         swapping({1, 0}, {1, 1}),
         {"# .", ". ."},
         540},
        {"an ingredient that falls before the wave",
         {"# # # # # # # # ing", "@ @ # # # # # # jar"},
         swapping({1, 0}, {1, 1}),
         {"# # # # # # # # .", ". . # # # # # # ing"},
         5000 + 150 + 100},
    });
}

TEST(Specials, SoundTheirBlasts)
{
    struct Blast {
        const char* row;
        Trigger trigger;
        const char* sound;
    };
    // Lines in both directions share one sound, while a pair of wraps has a bigger one than a
    // single wrap.
    for (const Blast& each : {Blast{"1- 2", kHitFirst, "sounds/battle_cross.mp3"},
                              {"1| 2", kHitFirst, "sounds/battle_cross.mp3"},
                              {"1* 2", kHitFirst, "sounds/battle_bomb_small.mp3"},
                              {"1* 2*", kSwapFirstTwo, "sounds/battle_bomb_big.mp3"}}) {
        TextBoard board{each.row};
        each.trigger(board);
        board.settle();
        // Other sounds may play as well, so it is enough that this one is among them.
        EXPECT_THAT(board.services.sounds, testing::Contains(each.sound)) << each.row;
    }
}

TEST(Specials, ASweepCoversOneCellAFrame)
{
    TextBoard board{"2 3 4 5 1- 2 3 4 5"};
    BombItemLogic::BombItem(board.board(), {0, 4});
    const auto reached = [&] {
        return std::ranges::count(board->items, GameItemStatusType::Destroying, &GameItemData::status);
    };
    // The first frame reaches nothing and the second only the bomb's own cell. After one more
    // frame of waiting the sweep grows by a cell on each side, 3, 5, 7, 9, and the first cells are
    // still being destroyed when the last are reached.
    for (const int cells : {0, 1, 1, 3, 5, 7, 9}) {
        board.stepRules();
        EXPECT_EQ(reached(), cells);
    }
}

TEST(Specials, ColourBombPlansAndMatchedItemsKeepTheirTime)
{
    struct Timing {
        const char* row;
        GameItemActionType plan;
        int ticks;
    };
    // The ticks are the last frame in which the plan still runs: the first row is busy after 3 * 2
    // + 80 = 86 frames and done after 87.
    for (const Timing each : {Timing{"@ 1 2 1", GameItemActionType::ColorClear, 3 * 2 + 80},
                              {"@ @", GameItemActionType::ColorColor, 252},
                              {"1 2 1 1", GameItemActionType::DeletedByMatch, 14}}) {
        TextBoard board{each.row};
        kSwapFirstTwo(board);
        const auto isRunning = [&] {
            const auto isThePlan = [&](const auto& action) { return action.is(each.plan); };
            // A plan can be in either list, so both are searched.
            return board->destructionPlans.any(isThePlan) || board->destroyActions.any(isThePlan);
        };
        board.stepRules(each.ticks); // the first frame only starts it
        EXPECT_TRUE(isRunning()) << each.row;
        board.stepRules();
        EXPECT_FALSE(isRunning()) << each.row;
    }
}

} // namespace
