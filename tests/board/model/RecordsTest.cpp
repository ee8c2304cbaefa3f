/*
 * Checks the small records and helpers that the board's rules are built from, mostly without
 * playing a move. Records are read from a single tile word through fromTile() and then changed
 * directly; tests of side hits and orders need neighbours or a HUD, and so build a whole
 * TextBoard. The random numbers and the action list are tried on their own.
 */
#include "board/action/ActionList.h"
#include "tests/board/support/TextBoard.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

using namespace test;
using Status = GameItemStatusType;

// Reads only the first cell, so the text should be one word, with its parts joined by '+'. It
// works for each record type that has initByConfig().
template <class Record>
Record fromTile(const std::string& text)
{
    Record record;
    record.initByConfig(textLevel({text}).tileGrid[0][0]);
    return record;
}

TEST(ItemRecord, TakesTheFirstKindThatItsTileNames)
{
    // The kinds have a fixed order of precedence, and the order of the words does not matter:
    // "venom+ing" is an ingredient although venom is written first.
    const struct {
        const char* tile;
        const char* item;
        bool isBlocked;
    } cases[] = {
        {"snow3+venom+coin2", "snow3", true}, {"venom+ing", "ing", false},
        {"coin3+ball", "coin3", false},       {"?+jar", "jar", false},
        {".+jewel2", "jewel2", true},         {"roost4+octopus", "roost4", true},
        {"p6+snow2", "snow0", true},          {"ing+grey+brown", "ing+grey", false},
        {"ball+lock", "ball+lock", true},     {"coin1+dandelion", "coin1+dandelion", true},
    };
    for (const auto& each : cases) {
        const auto item = fromTile<GameItemData>(each.tile);
        EXPECT_EQ(describe(item), each.item);
        EXPECT_EQ(item.isBlocked, each.isBlocked) << each.tile;
        EXPECT_FALSE(item.isEmpty) << each.tile;
    }
}

TEST(ItemRecord, StatusOnlyMovesTowardsDestruction)
{
    // Each row holds the status before, the one added and the result. A status that ranks lower is
    // ignored, so a matched item told that it falls stays matched, and a landed one is not sent
    // falling again.
    const Status cases[][3] = {
        {Status::Idle, Status::Landed, Status::Landed},        {Status::Matched, Status::Falling, Status::Matched},
        {Status::Hit, Status::Matched, Status::Hit},           {Status::Hit, Status::Destroying, Status::Destroying},
        {Status::Falling, Status::Landed, Status::Landed},     {Status::Falling, Status::Idle, Status::Falling},
        {Status::Landed, Status::Falling, Status::Landed},     {Status::Landed, Status::Hit, Status::Hit},
        {Status::Destroying, Status::Hit, Status::Destroying},
    };
    for (const auto& [before, added, after] : cases) {
        GameItemData item;
        item.status = before;
        item.addItemStatus(added);
        EXPECT_EQ(item.status, after) << toInt(before) << " + " << toInt(added);
    }
}

TEST(ItemRecord, ContentMovesAndTheCellsOwnFieldsStay)
{
    // Being face down belongs to the cell and not to its content. It must stay behind with the
    // source, just as the target keeps its own position.
    auto source = fromTile<GameItemData>("coin2+brown+facedown");
    auto target = fromTile<GameItemData>(".");
    target.setPosition({4, 5});
    target.getAnimalLikeDataFrom(source);
    source.cleanAnimalLikeData();

    EXPECT_EQ(describe(target), "coin2+brown");
    EXPECT_EQ(target.position(), (IntCoord{4, 5}));
    EXPECT_FALSE(target.isFaceDown || target.isEmpty);
    EXPECT_EQ(describe(source), ".");
    EXPECT_TRUE(source.isFaceDown && source.isEmpty && source.needViewUpdate);
}

TEST(ItemRecord, ABlockerWithoutLayersEmptiesItsCell)
{
    auto item = fromTile<GameItemData>("venom");
    EXPECT_FALSE(item.checkBlock());
    item.venomLevel = 0;
    // The check does more than answer: once no layer is left, it also empties and unblocks the
    // cell.
    EXPECT_TRUE(item.checkBlock());
    EXPECT_TRUE(item.isEmpty && !item.isBlocked);
}

TEST(ItemRecord, AnIngredientShowsThePictureThatTheStandardGeneratorPicks)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        std::srand(seed);
        const int picture = std::rand() % 2 == 1 ? 2 : 1; // odd: the second picture
        // Starting again from the same seed makes the record's first draw the one predicted above.
        // Reading the tile must therefore not draw from std::rand itself.
        std::srand(seed);
        auto ingredient = fromTile<GameItemData>("ing");
        ingredient.chooseIngredientKind();
        EXPECT_EQ(ingredient.ingredientKind, picture) << "seed " << seed;
        ingredient.chooseIngredientKind(); // chosen once
        EXPECT_EQ(ingredient.ingredientKind, picture) << "seed " << seed;
    }
    std::srand(1); // as the process began
}

TEST(CellRecord, ReadsProducersAndPortals)
{
    // A cell with both words has only the more specific producer, not two.
    EXPECT_THAT(fromTile<GameBoardData>("src+p4").producers, testing::ElementsAre(TileConst::AnimalProducer));
    EXPECT_THAT(fromTile<GameBoardData>("p4").producers, testing::ElementsAre(TileConst::Producer));
    const auto both = fromTile<GameBoardData>("in+out");
    EXPECT_TRUE(both.hasEnterPortal() && both.hasExitPortal());
    // On a belt, the same word "in" makes an entrance for the conveyor instead of an ordinary
    // portal. The two steps below are offsets in rows and columns: one column to the left and one
    // row down.
    const auto onBelt = fromTile<GameBoardData>("in+p135");
    EXPECT_TRUE(!onBelt.hasPortal() && onBelt.hasConveyorEnterPortal());
    EXPECT_EQ(onBelt.conveyorStepIn(), (IntCoord{0, -1}));
    EXPECT_EQ(onBelt.conveyorStepOut(), (IntCoord{1, 0}));
}

TEST(CellRecord, OnlyBreakableFencesBreakALevelAtATime)
{
    // The upper side has both a wall and a fence of level 2, and the fence decides: two blows
    // clear the side completely. The left side has only a wall, which no blow breaks.
    Fence fence = fromTile<GameBoardData>("wallU+fenceU2+wallL").fence;
    EXPECT_FALSE(fence.doBreak(TileSide::Left) || fence.doBreak(TileSide::Any));
    for (const int level : {2, 1}) {
        EXPECT_EQ(fence.getSideLevel(TileSide::Up), level);
        EXPECT_TRUE(fence.doBreak(TileSide::Up));
    }
    EXPECT_FALSE(fence.hasSide(TileSide::Up) || fence.isBreakable(TileSide::Any));
    // The side opposite to the right is the left, where the wall still stands.
    EXPECT_TRUE(fence.hasSideOpposite(TileSide::Right));
}

TEST(SideHits, ReachTheNeighboursAndDrainFromBoth)
{
    TextBoard game{"1 2+lock 3", "4 5 6"};
    game->addItemEffectSide({0, 1}, TileSide::All, true);
    EXPECT_TRUE(game->sideEffects.empty({0, 1}) && game->sideEffects.empty({1, 1})) << "a lock takes the hit";

    game->addItemEffectSide({1, 0}, TileSide::Horizontal, true);
    // A hit on a side is also recorded by the neighbour, from its own point of view: the right
    // side of {1, 0} is the left side of {1, 1}. To the left there is no cell to tell.
    EXPECT_TRUE(game->sideEffects.has({1, 0}, TileSide::Horizontal) && game->sideEffects.has({1, 1}, TileSide::Left));
    EXPECT_FALSE(game->sideEffects.has({1, 0}, TileSide::All));

    game->effectHelpMap[{1, 0}] = game->effectHelpMap[{1, 1}] = 1;
    // Taking back the right side removes the record from both cells. {1, 0} still has its left
    // side hit and keeps its count, while {1, 1} has nothing left, so its count drops to 0.
    game->subItemEffectSide({1, 0}, TileSide::Right, true);
    EXPECT_EQ((game->effectHelpMap[{1, 0}]), 1);
    EXPECT_EQ((game->effectHelpMap[{1, 1}]), 0);
}

TEST(RandomObject, FollowsItsSequence)
{
    RandomObject random;
    EXPECT_EQ(random.rand(), 38);
    EXPECT_EQ(random.rand(), 7719);
    random.randSeed(1);
    // The bounds may come in either order, and both belong to the range. From 3 to 12 there are 10
    // values, and the first draw after seed 1 is 41, which gives 3 + 1 = 4.
    EXPECT_EQ(random.rand(12, 3), 3 + 41 % 10);
}

TEST(ActionList, ReusesSlotsAndReachesWhatIsAddedFurtherOn)
{
    ActionList list;
    const auto add = [&] {
        return list.addActionToList(GameBoardActionDataSet::create(GameItemActionType::ScorePopup, 1, {0, 0})).slot;
    };
    for (int slot = 0; slot < 3; ++slot)
        add();
    // Taken while slot 0 holds its first action, and called only after the slot has been given to
    // another one.
    const auto writeOver = list.at(0)->stateWriter(ActionState::Over);
    list.removeActionFromList(0);
    list.removeActionFromList(2);
    // There is no slot 7, and removing it must change nothing.
    list.removeActionFromList(7);

    std::vector<int> visited;
    list.forEach([&](GameBoardActionDataSet& action) {
        visited.push_back(action.slot);
        if (action.slot == 1) {
            // The list changes while it is being walked: the freed slots 0 and 2 are filled first,
            // then slot 3 is appended. The walk has passed 0, so it meets only 2 and 3.
            for (const int slot : {0, 2, 3})
                EXPECT_EQ(add(), slot);
        }
    });
    EXPECT_THAT(visited, testing::ElementsAre(1, 2, 3));

    writeOver();
    EXPECT_EQ(list.at(0)->state, ActionState::None) << "the callback of a removed action reached its successor";
}

TEST(Orders, OnALevelWithCollectFloorsOnlySomeItemsCount)
{
    // A matched plain item counts on a collect1 floor, but not on a collect2 floor or a bare one.
    // Off the floor, it counts when it is hit, and "1-" counts even when only matched.
    const struct {
        IntCoord cell;
        Status status;
        bool counts;
    } cases[] = {{{0, 0}, Status::Matched, true},
                 {{0, 1}, Status::Matched, false},
                 {{0, 1}, Status::Hit, true},
                 {{0, 3}, Status::Matched, true},
                 {{0, 4}, Status::Matched, false}};
    const OrderKey key = orders::animal(AnimalTypeConfig::Color1);
    for (const auto& each : cases) {
        // A fresh board for each case, because an order that is finished would refuse the next
        // one.
        TextBoard game{"1+collect1 1 2 1- 1+collect2"};
        game->orderList = {GameItemOrderData::of(key, 1)};
        // Asking must come before doing, since tryDoOrderList() completes the order of one.
        EXPECT_EQ(game->checkOrderList(each.cell, key, each.status), each.counts) << each.cell;
        EXPECT_EQ(game->tryDoOrderList(each.cell, key, 1, 0, each.status), each.counts) << each.cell;
        EXPECT_EQ(game->orderList[0].collected, int(each.counts)) << each.cell;
        EXPECT_EQ(game->orderList[0].finished, each.counts) << each.cell;
        EXPECT_EQ(game.hud.targetEvents.size(), size_t(each.counts)) << each.cell;
    }
}

TEST(Orders, AFinishedOrderIsHelpedNoMore)
{
    TextBoard game{"1"};
    game->orderList = {GameItemOrderData::of(orders::kSnow, 1), GameItemOrderData::of(orders::kSnow, 2)};
    // One hit counts towards both orders. The first completes the order of 1 and leaves the other
    // at 1 of 2, the second completes that one, and the third finds nothing open.
    for (const bool helps : {true, true, false})
        EXPECT_EQ(game->tryDoOrderList({0, 0}, orders::kSnow), helps);
    EXPECT_FALSE(game->tryDoOrderList({0, 0}, orders::kCoin));
    EXPECT_EQ(game.hud.remainingOf(orders::kSnow), 0);
}

} // namespace
