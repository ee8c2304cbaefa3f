/*
 * Plays swaps, matches and combos on small boards written as rows of text. Most cases go as a
 * table to expectOutcomes, which builds a board, pulls the trigger, lets it settle and checks
 * items, score and order counts. Tests that look at a board before it rests call matchAll and step
 * the frames themselves. The combo test leaves matching out and feeds the counter directly.
 */
#include "tests/board/rules/RuleCase.h"

#include "board/rules/score/ScoreCountLogic.h"
#include "board/rules/swap/SwapItemLogic.h"

#include <gmock/gmock.h>

using namespace test;
using namespace orders;
using testing::ElementsAre;

namespace {

constexpr OrderKey kFirstColour = animal(AnimalTypeConfig::Color1);

TEST(Swap, NeedsTwoFreeNeighboursWithoutAFence)
{
    using enum SwapResult;
    // A fence counts only on the side the two cells share, whichever of them carries it, so wallL
    // on the first and wallU on the second change nothing. The snow case has both obstacles and
    // expects NotAllowed: an item that cannot move is reported before a fence.
    const std::pair<Rows, SwapResult> cases[] = {
        {{"1 2"}, Allowed},
        {{"ing coin1"}, Allowed},
        {{"1+wallR 2"}, Fenced},
        {{"1 2+fenceL1"}, Fenced},
        {{"1+wallL 2+wallU"}, Allowed},
        {{"1+lock 2"}, NotAllowed},
        {{"1 2+grey"}, NotAllowed},
        {{"1 ball"}, NotAllowed},
        {{"1 ."}, NotAllowed},
        {{"1 snow1+wallL"}, NotAllowed},
    };
    for (const auto& [rows, result] : cases) {
        const TextBoard board(textLevel(rows));
        EXPECT_EQ(SwapItemLogic::canBeSwaped(board.board(), {0, 0}, {0, 1}), result) << rows[0];
        EXPECT_EQ(SwapItemLogic::canBeSwaped(board.board(), {0, 1}, {0, 0}), result) << rows[0];
    }
    const TextBoard board{"1 2 3", "4 5"};
    // In turn the cell itself, one two columns away, a diagonal one and one above the board.
    for (const IntCoord other : {IntCoord{0, 0}, {0, 2}, {1, 1}, {-1, 0}})
        EXPECT_EQ(SwapItemLogic::canBeSwaped(board.board(), {0, 0}, other), NotAllowed) << other;
}

TEST(Swap, ListsEveryWorkingMoveAndLeavesTheBoardAlone)
{
    // Exchanging the 2 and the 1 in the middle of the top row gives 1 1 1 2 2 2, so one swap is
    // listed twice, once for each run. The first @ can take the 3, while the second has only an
    // ing beside it. The fence set below forbids the exchange of 5 and 4 that would complete the
    // last row.
    const Rows rows{"1 1 2 1 2 2", "# # # # # #", "@ 3 # @ ing", "# # # # # #", "4 4 5 4"};
    TextBoard board(textLevel(rows));
    board.cell({4, 2}).fence.setSide(TileSide::Right, TileConst::FenceRight);

    const std::vector<PossibleMove> moves = SwapItemLogic::calculatePossibleSwap(board.board());

    ASSERT_EQ(moves.size(), 3u);
    // The waiting cells come first and the moving item's cell last; the 1 at {0, 3} steps left to
    // {0, 2}.
    EXPECT_EQ(moves[0].cells, (std::vector<IntCoord>{{0, 1}, {0, 0}, {0, 3}}));
    EXPECT_EQ(moves[0].direction, (IntCoord{0, -1}));
    EXPECT_EQ(moves[1].cells, (std::vector<IntCoord>{{0, 4}, {0, 5}, {0, 2}}));
    EXPECT_EQ(moves[1].direction, (IntCoord{0, 1}));
    EXPECT_EQ(moves[2].cells, (std::vector<IntCoord>{{2, 0}, {2, 1}}));
    EXPECT_EQ(board.dump(), rows);
    EXPECT_TRUE(board->destructionPlans.empty() && board->needCheckMatchList.empty());
}

TEST(Match, EachShapeMakesItsSpecialInTheSwappedCell)
{
    // The special forms in the swapped cell and can fall afterwards: the column's appears at {2,
    // 0} and drops to {3, 0} once the 1 below it has gone.
    expectOutcomes({
        {"three", {"1 1 2 1"}, swapping({0, 2}, {0, 3}), {". . . 2"}, 30, {{kFirstColour, 3}}},
        {"four in a row",
         {"1 1 2 1", "# # 1"},
         swapping({1, 2}, {0, 2}),
         {". . 1| .", "# # 2"},
         50,
         {{kFirstColour, 4}}},
        {"four in a column", {"1", "1", "2 1", "1"}, swapping({2, 1}, {2, 0}), {".", ".", ". 2", "1-"}, 50},
        {"five", {"1 1 2 1 1", "# # 1"}, swapping({0, 2}, {1, 2}), {". . @ . .", "# # 2"}, 100},
        {"corner", {"1", "1", "2 1 1", "1"}, swapping({3, 0}, {2, 0}), {".", ".", "1* . .", "2"}, 70},
        {"five crossing three",
         {"# # 1", "# # 1", "1 1 2 1 1", "# # 1"},
         swapping({3, 2}, {2, 2}),
         {"# # .", "# # .", ". . @ . .", "# # 2"},
         120},
        {"a crystal becomes the special", {"1 1 2 1", "# # c1"}, swapping({1, 2}, {0, 2}), {". . 1| .", "# # 2"}, 150},
        {"chance, when the first swapped cell holds a special",
         {"1 2", "1| 3", "1 4", "1 5"},
         [](TextBoard& board) {
             // No swap makes that group: both cells would have one colour.
             board->lastSwap = {{{1, 0}, {0, 0}}};
             matchAll(board);
         },
         {". .", ". .", ". 3", "2 5"},
         250},
    });
}

TEST(Match, GroupsScoreByTheirItemsAndTheirPlaceInTheCombo)
{
    // Three plain items are worth 30, and the second group of a combo counts double, whether it
    // matches with the first or falls into place later. The brown furball cuts five in a row down
    // to a run of three, hence 30 and not 100.
    expectOutcomes({
        {"two groups at once", {"1 1 2 1 2 2"}, swapping({0, 2}, {0, 3}), {". . . . . ."}, 30 + 60},
        {"a cascade", {"# # 2", "1 1 1 2 2"}, matchAll, {"# # .", ". . . . ."}, 30 + 60},
        {"a crystal", {"c1 1 1"}, matchAll, {". . ."}, 120},
        {"a matched line", {"1- 1 1 2 3"}, matchAll, {". . . . ."}, 220 + 20, {{kLine, 1}}},
        {"only specials", {"1| 1| 1|"}, matchAll, {". . ."}, 0, {{kLine, 3}}},
        {"a furball ends the run", {"1 1 1 1+brown 1"}, matchAll, {". . . 1+brown 1"}, 30},
    });
}

TEST(Match, DamagesTheBlockersNextToIt)
{
    // What exceeds the groups' 30 and 60 is the price of the hits. Snow between two groups is hit
    // by both, so 290 is 90 + 2 * 100. Coins pay only with their last layer: coin1 brings 100,
    // coin3 nothing. The rafflesia touches each group with two cells yet grows once for each, 90 +
    // 2 * 500.
    expectOutcomes({
        {"snow", {"1 1 1 snow2"}, matchAll, {". . . snow1"}, 130, {{kSnow, 0}}},
        {"snow between two groups", {"1 1 1 snow2 2 2 2"}, matchAll, {". . . . . . ."}, 290, {{kSnow, 1}}},
        {"venom", {"1 1 1 venom"}, matchAll, {". . . ."}, 130, {{kVenom, 1}}},
        {"a grey furball", {"1 1 1 2+grey 2 2"}, matchAll, {". . . . . ."}, 130 + 60, {{kGreyFurball, 1}}},
        {"dig ground", {"ground1 1 1 1 ground3"}, matchAll, {". . . . ground2"}, 230},
        {"a jewel's last layer pays twice", {"1 1 1 jewel1"}, matchAll, {". . . ."}, 3030, {}, "DigMove"},
        {"coins", {"coin1 1 1 1 coin3"}, matchAll, {". . . . coin2"}, 130, {{kCoin, 1}}},
        {"a jar spills over a puddle", {"1 1 1 jar+honey"}, matchAll, {". . . ."}, 130, {{kHoney, 1}}},
        {"a black ball", {"1 1 1 ball"}, matchAll, {". . . ball"}, 35},
        {"a black ball between two groups", {"1 1 1 ball 2 2 2"}, matchAll, {". . . . . . ."}, 95},
        {"a roost", {"1 1 1 roost3 2 2 2"}, matchAll, {". . . roost3 . . ."}, 890},
        {"a dandelion", {"1 1 1 2+dandelion"}, matchAll, {". . . 2+dandelion"}, 430},
        {"a rafflesia grows once for each group",
         {"1 1 1", "raff ?", "? ?", "2 2 2"},
         matchAll,
         {". . .", "raff raff", "raff raff", ". . ."},
         1090},
        {"face down", {"1 1 1 snow1+facedown"}, matchAll, {". . . snow1"}, 30},
        {"a lock breaks, and shields its neighbour", {"snow1 1+lock 1 1"}, matchAll, {"snow1 1 . ."}, 130},
    });
}

TEST(Match, ActsOnFloorsAndFences)
{
    // A lock takes the hit in place of the ice: 330 is 30 for the run, 100 for the lock and 200
    // for the one layer that melts. Gold counts only newly covered cells, so a run of three with
    // one gold cell gives 2.
    expectOutcomes({
        {"ice, but not under a lock", {"1+ice2 1+ice1+lock 1"}, matchAll, {". 1 ."}, 330, {}, kLightUpMode},
        {"honey", {"1+honey 1 1"}, matchAll, {". . ."}, 230, {{kHoney, 1}}},
        {"gold spreads through the group", {"1+gold 1 1 2"}, matchAll, {". . . 2"}, 30, {{kGold, 2}}},
        {"its own fence shields", {"1 1 1+fenceR1 snow1"}, matchAll, {". . . snow1"}, 230},
        {"a fence that stays earns nothing", {"1 1 1+fenceR2"}, matchAll, {". . ."}, 30},
        {"the neighbour's fence shields", {"1 1 1 snow1+fenceL1"}, matchAll, {". . . snow1"}, 130},
        {"a wall does not", {"1 1 1+wallR snow1"}, matchAll, {". . . ."}, 130},
        {"items fall through a broken fence", {"2", "1+fenceU1 1 1"}, matchAll, {".", "2 . ."}, 230},
    });
}

TEST(Match, TakesALayerOfSandFromUnderEachOfItsUnlockedCellsForAThousandPoints)
{
    const struct {
        const char* name;
        Rows rows;
        std::vector<IntCoord> sand;
        int layersTaken;
    } cases[] = {
        {"one cell", {"1 1 1 2"}, {{0, 1}}, 1},
        {"every cell", {"1 1 1 2"}, {{0, 0}, {0, 1}, {0, 2}}, 3},
        {"the second group scores no more for it", {"1 1 1 2 2 2"}, {{0, 4}}, 1},
        {"not under a lock", {"1+lock 1 1 2"}, {{0, 0}}, 0},
        {"not next to the group", {"1 1 1 2"}, {{0, 3}}, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The same rows without sand give the base score, so the difference below is the price of
        // the sand alone.
        TextBoard bare(textLevel(each.rows));
        matchAll(bare);
        TextBoard sandy(textLevel(each.rows));
        laySand(sandy, each.sand);
        matchAll(sandy);

        EXPECT_EQ(sandy->score - bare->score, 1000 * each.layersTaken);
        // laySand puts two layers on each cell; with three cells, 6 - 3 leaves 3.
        EXPECT_EQ(countSand(sandy), 2 * int(each.sand.size()) - each.layersTaken);
        // The board has not been stepped since the match, so the actions are still queued here.
        EXPECT_EQ(countSandActions(sandy), each.layersTaken);
        EXPECT_EQ(sandy->orderList.back().collected, each.layersTaken);
    }
}

TEST(Match, LeavesNoBlockedHoleWhereALockedItemWas)
{
    // The 2 can land only if the cell stops being blocked when the item and its lock go; a flag
    // left behind would hold it in the upper row.
    for (const char* item : {"coin1", "jar", "snow1", "venom"})
        expectOutcomes(
            {{item, {"# # # 2", std::string("1 1 1+wallR ") + item + "+lock"}, matchAll, {"# # # .", ". . . 2"}, 130}});
}

TEST(Match, SparesWhatFallsIntoTheCellOfABreakingJar)
{
    // Recolouring the 3 eight frames after the first match makes a second group on the other side
    // of the jar's cell, which must not hit the ing. The 190 is 30 + 60 for the groups and 100 for
    // one jar.
    const auto matchTwice = [](TextBoard& board) {
        matchAll(board);
        board.stepRules(8);
        board.item({1, 6}).color = AnimalTypeConfig::Color2;
        matchAll(board);
    };
    expectOutcomes(
        {{"", {"# # # ing", "1 1 1+wallR jar 2 2 3"}, matchTwice, {"# # # .", ". . . ing . . ."}, 190, {{kHoney, 0}}}});
}

TEST(Match, KeepsTheBoardBusyUntilItsSpecialHasFormed)
{
    TextBoard board{"1 1 1 1"};
    // As coloured blockers these three are still there after five frames, so the special in the
    // fourth cell is what the board has to wait for.
    for (const int col : {0, 1, 2})
        board.item({0, col}).itemType = GameItemType::ColoredBlocker;
    matchAll(board);
    board.stepRules(5);
    EXPECT_EQ(board.dump(), Rows{"blocker1 blocker1 blocker1 1|"});
    EXPECT_FALSE(board->isStable);
}

TEST(Match, KeepsTheBoardBusyUntilItsGoldIsLaid)
{
    TextBoard board{"1+gold 1 1"};
    for (const int col : {0, 1, 2})
        board.item({0, col}).itemType = GameItemType::ColoredBlocker;
    matchAll(board);
    // After one frame the gold is still on its way to the other two cells.
    board.stepRules();
    EXPECT_FALSE(board->isStable);
    board.settle();
    EXPECT_TRUE(board.cell({0, 2}).hasGoldFloor);
}

TEST(Combo, EndsWithTheBannerOfItsSize)
{
    TextBoard board{"1"};
    board->playStatus = GamePlayStatus::Playing;
    const struct {
        int groups;
        std::vector<std::string> banner;
        std::vector<std::string> sounds;
    } cases[] = {
        {1, {}, {"sounds/battle_normal_hit1.mp3"}},
        {5, {}, {"sounds/battle_normal_hit5.mp3"}},
        {6, {"combo_1 with combo"}, {"sounds/battle_normal_hit6.mp3", "music/combo_1.mp3"}},
        {7, {"combo_2 with combo"}, {"sounds/battle_normal_hit7.mp3", "music/combo_2.mp3"}},
        {8, {"combo_3 with combo"}, {"sounds/battle_normal_hit7.mp3", "music/combo_3.mp3"}},
        {9, {"combo_4 with combo"}, {"sounds/battle_normal_hit7.mp3", "music/combo_4.mp3"}},
        {10, {"combo_5 with combo_02"}, {"sounds/battle_normal_hit7.mp3", "music/combo_5.mp3"}},
        {14, {"combo_5 with combo_02"}, {"sounds/battle_normal_hit7.mp3", "music/combo_5.mp3"}},
    };
    // The hit sound follows the number of groups up to 7, and the banner is that number less 5,
    // from 6 groups up to combo_5. The cases share one board, so endCombo has to clear the count:
    // a 1 left over would turn the following 5 into a 6 with a banner.
    for (const auto& [groups, banner, sounds] : cases) {
        board.hud.comboBanners.clear();
        board.services.sounds.clear();
        ScoreCountLogic::addCombo(board.board(), groups);
        ScoreCountLogic::endCombo(board.board());
        EXPECT_EQ(board.hud.comboBanners, banner) << groups;
        EXPECT_EQ(board.services.sounds, sounds) << groups;
    }

    board->playStatus = GamePlayStatus::Ended;
    board->combo = 8;
    // Once the game has ended, the count is left as it is.
    ScoreCountLogic::endCombo(board.board());
    EXPECT_EQ(board->combo, 8);
}

} // namespace
