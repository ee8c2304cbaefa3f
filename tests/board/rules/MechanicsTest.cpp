/*
 * Runs the mechanics that change the board between moves, each a function that queues actions and
 * returns their number. The helper run plays one to its end: a finished action calls back, the
 * callback asks for a falling check, and the calls are compared with the number returned. Most
 * cases sit in one table; the later tests cover what needs several moves, an earlier hit or state
 * that a dump does not show.
 */
#include "tests/board/rules/RuleCase.h"

#include "board/rules/mechanics/GameExtandPlayLogic.h"

using namespace test;
using Logic = GameExtandPlayLogic;

namespace {

using Mechanic = int (*)(GameBoardLogic&, const Logic::Done&);

/// Runs the mechanic to its end, and returns how many actions it had.
int run(TextBoard& board, Mechanic mechanic)
{
    int completed = 0;
    // The callback writes to a local variable and can come as late as settle, so the board has to
    // come to rest before this function returns.
    const int queued = mechanic(board.board(), [&] {
        ++completed;
        board->setNeedCheckFalling();
    });
    board.settle();
    EXPECT_EQ(completed, queued);
    EXPECT_EQ(board->expiredHandshakes, 0);
    expectAtRest(board);
    return queued;
}

/// Makes every roost and dandelion ripe.
void ripen(TextBoard& board)
{
    // Both checks run for each item, because a dandelion is carried by an item of another kind, as
    // in snow2+dandelion.
    for (GameItemData& item : board->items) {
        if (item.itemType == GameItemType::Roost)
            item.roostLevel = GameItemData::kRipeRoostLevel;
        if (!item.dandelion.empty())
            item.dandelion.levelup(Dandelion::kRipeLevel);
    }
}

TEST(Mechanics, ChangeTheBoardBetweenMoves)
{
    struct Case {
        const char* name;
        Mechanic mechanic;
        Rows before;
        int actions;
        Rows after;
        std::vector<Roost> roosts = {};
    };
    // The rows after are those of the settled board, with falls and matches included: dye turns
    // the 1 into a 2, and the three 2s then clear. One action can change several cells, as the
    // dandelion that sows three shows. Where two balls have one target, one jumps and the other
    // stays.
    const Case cases[] = {
        {"venom prefers plain animals", Logic::checkVenomSpread, {"1- venom 2"}, 1, {"1- venom venom"}},
        {"an octopus takes a special", Logic::checkVenomSpread, {"1- octopus 2+lock"}, 1, {"venom octopus 2+lock"}},
        {"venom is shut in",
         Logic::checkVenomSpread,
         {"1+wallR venom ing", "# 2+grey"},
         0,
         {"1 venom ing", "# 2+grey"}},

        {"furballs move",
         Logic::checkFurballTransfer,
         {"snow1 1+grey 2 # 3+brown c4"},
         2,
         {"snow1 1 2+grey # 3 c4+brown"}},
        {"a furball is shut in", Logic::checkFurballTransfer, {"2+lock 1+grey 3+wallL"}, 0, {"2+lock 1+grey 3"}},

        {"a ball prefers crystals", Logic::checkBlackCuteBallList, {"ball 1 c2"}, 1, {". 1 ball"}},
        {"one target for two balls", Logic::checkBlackCuteBallList, {"ball ball 1 2+lock"}, 1, {". ball ball 2+lock"}},

        {"a roost",
         Logic::checkRoostReplace,
         {"1 roost3 2 4- 5+lock"},
         1,
         {"3 roost3 3 4- 5+lock"},
         {{0, 2, 1}, {0, 3, 4}}},
        {"a roost without a quota", Logic::checkRoostReplace, {"1 roost3"}, 1, {"1 roost3"}},
        {"a roost face down", Logic::checkRoostReplace, {"1 roost3+facedown"}, 0, {"1 roost3"}, {{0, 3, 4}}},

        {"a dandelion", Logic::flyDandelion, {"1+dandelion 2 3- 4"}, 1, {"1+dandelion 1 3- 1"}},
        {"three without a quota", Logic::flyDandelion, {"1+dandelion 2 3 4 5"}, 1, {"1+dandelion 1 1 4 1"}},
        {"on a special", Logic::flyDandelion, {"1*+dandelion 2 1"}, 1, {"1*+dandelion 2 1*"}},
        {"on snow", Logic::flyDandelion, {"snow2+dandelion 2"}, 1, {"snow2+dandelion snow2"}},
        {"the most exact quota", Logic::flyDandelion, {"1+dandelion 2"}, 1, {"1+dandelion 2"}, {{0, 1, 5}, {1, 0, 0}}},
        {"without candidates", Logic::flyDandelion, {"1+dandelion 1"}, 0, {"1+dandelion 1"}},

        {"dye", Logic::dye, {"5+dye3 ing+dye3 1+dye2 2 2"}, 2, {"3 ing . . ."}},
        {"collect floors", Logic::collect, {"3 # 2+collect1", "1+collect1+lock"}, 1, {". # 2", "3"}},
        {"a conveyor", Logic::conveyor, {"1+beltR snow1+beltD", "3+beltU 4+beltL"}, 4, {"3 1", "4 snow1"}},
        {"the boss", Logic::checkBossUseSkill, {"1 ing 2"}, 2, {"1+lock ing 2+lock"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TextBoard board(textLevel(each.before));
        board->roosts = each.roosts;
        ripen(board);
        EXPECT_EQ(run(board, each.mechanic), each.actions);
        EXPECT_EQ(board.dump(), each.after);
        // A roost or dandelion must be spent after its turn, even without a quota, and one that is
        // face down or has no candidates must not count as ready.
        EXPECT_FALSE(board->isRoostFlyEnable() || board->isDandelionFlyEnable());
    }
}

TEST(Mechanics, ACrystalTakesAColourThatMakesNoLineAndLeavesAMove)
{
    using enum AnimalTypeConfig;
    const auto colourAfter = [](const char* row, std::vector<AnimalTypeConfig> colours) {
        TextBoard board{row};
        board->colorList = std::move(colours);
        EXPECT_EQ(run(board, Logic::checkCrystalChangeColor), 1);
        return board.item({0, 2}).color;
    };
    // A 2 would complete a run at once. Only a 5 leaves a move: in 2 2 5 4 5 5, exchanging the
    // first 5 and the 4 lines up three.
    EXPECT_EQ(colourAfter("2 2 c1 4 5 5", {Color1, Color2, Color3, Color4, Color5, Color6}), Color5);
    // Three cells in a row hold no move whatever the colour, so a new colour that makes no line is
    // enough.
    EXPECT_EQ(colourAfter("2 2 c1", {Color1, Color2, Color3}), Color3);
    // With 2 ruled out, the crystal keeps its 1 and still reports an action.
    EXPECT_EQ(colourAfter("2 2 c1", {Color1, Color2}), Color1);
}

TEST(Mechanics, ABlackBallRecoversAfterAMoveWithoutAHit)
{
    TextBoard board{"1 1 1 ball"};
    board->movesUsed = 1;
    matchAll(board);
    board.settle();
    // The hit came during this same move, so the ball does not recover yet.
    EXPECT_EQ(run(board, Logic::checkBlackCuteBallList), 0);

    board->movesUsed = 2;
    // No animal is left to jump to, so the one action is the ball getting its lives back.
    EXPECT_EQ(run(board, Logic::checkBlackCuteBallList), 1);
    EXPECT_EQ(board.item({0, 3}).blackBallLife, GameItemData::kBlackBallLives);
}

TEST(Mechanics, ABlackBallRemembersItsHitThoughItFallsAtOnce)
{
    TextBoard board{"ball", "."};
    board->movesUsed = 1;
    // The hit has to be remembered by the item and not by the cell, because the ball drops to {1,
    // 0} before the mechanic looks.
    SpecialCoverLogic::specialCoverAtPos(board.board(), {0, 0});
    board.settle();
    EXPECT_EQ(board.dump(), (Rows{".", "ball"}));
    EXPECT_EQ(run(board, Logic::checkBlackCuteBallList), 0);
}

TEST(Mechanics, TheBlackBallsThatADandelionSowsCanBeDestroyed)
{
    TextBoard board{"ball+dandelion 2"};
    ripen(board);
    run(board, Logic::flyDandelion);
    EXPECT_EQ(board.item({0, 1}).blackBallLife, GameItemData::kBlackBallLives);
}

TEST(Mechanics, ABrownFurballStaysOnceASpecialHasHitIt)
{
    TextBoard board{"1| # 2", "3+brown 4"};
    hitting({0, 0})(board);
    board.settle();
    // The 4 beside it could take the furball, so it is the hit that keeps it in place.
    EXPECT_EQ(run(board, Logic::checkFurballTransfer), 0);
}

TEST(Mechanics, FlipFloorsTurnOnEveryThirdMove)
{
    TextBoard board{"1+facedown 1 1 2+faceup"};
    for (const int turned : {0, 0, 2})
        EXPECT_EQ(run(board, Logic::flip), turned);
    // The 1 that turned up completes a run and clears, while the 2 goes face down, which the dump
    // does not show.
    EXPECT_EQ(board.dump(), Rows{". . . 2"});
    EXPECT_TRUE(board.item({0, 3}).isFaceDown);
}

TEST(Mechanics, ALinkCarriesItemsAndFloorsRound)
{
    TextBoard board{"1+gold snow1 3"};
    const auto link = [&](int col, TransmissionType kind, int next) {
        board.cell({0, col}).setTransmissionConfig(kind, TransmissionDirection::Right, 1, {0, next});
    };
    // The cells form a ring from 0 to 1 to 2 and back, so each item moves one step, the 3 comes
    // round to the front, and the gold floor goes from the first cell to the second.
    link(0, TransmissionType::First, 1);
    link(1, TransmissionType::Inner, 2);
    link(2, TransmissionType::Last, 0);

    EXPECT_EQ(run(board, Logic::checkTransmission), 3);
    EXPECT_EQ(board.dump(), Rows{"3 1 snow1"});
    EXPECT_TRUE(board.cell({0, 1}).hasGoldFloor && !board.cell({0, 0}).hasGoldFloor);
}

} // namespace
