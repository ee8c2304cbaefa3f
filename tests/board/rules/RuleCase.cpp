/*
 * Holds the triggers, sand helpers and checks that the rule tests share. expectOutcomes drives a
 * table: it adds the orders, pulls the trigger, settles the board and compares the results, ending
 * with expectAtRest.
 */
#include "tests/board/rules/RuleCase.h"

#include "board/rules/falling/ItemHalfStableCheckLogic.h"

namespace test {

Trigger swapping(IntCoord from, IntCoord to)
{
    // The cells are copied, because the trigger runs long after this call has returned; a refused
    // swap fails the test.
    return [=](TextBoard& board) { EXPECT_TRUE(board->SwapedItemAndMatch(from, to, true)); };
}

Trigger hitting(IntCoord at)
{
    // This only marks the item, so nothing goes off until the rules are stepped.
    return [=](TextBoard& board) { board.item(at).addItemStatus(GameItemStatusType::Hit); };
}

void matchAll(TextBoard& board)
{
    // At least one run has to be found, so a board written without one fails here.
    EXPECT_TRUE(ItemHalfStableCheckLogic::checkAllMapWithNoMove(board.board()));
}

void laySand(TextBoard& board, const std::vector<IntCoord>& cells)
{
    for (const IntCoord at : cells)
        board.cell(at).sandLevel = 2;
    // The order goes to the end of the list, where the sand tests read it with back().
    board->orderList.push_back({orders::kSand.kind, orders::kSand.subKind, 100});
}

int countSand(const TextBoard& board)
{
    int layers = 0;
    for (const GameBoardData& cell : board->cells)
        layers += cell.sandLevel;
    return layers;
}

int countSandActions(TextBoard& board)
{
    int actions = 0;
    board->destroyActions.forEach(
        [&](const GameBoardActionDataSet& action) { actions += action.is(GameItemActionType::SandDec); });
    return actions;
}

void expectAtRest(const TextBoard& board)
{
    for (const IntCoord at : board->items.positions()) {
        // checkBlock works on a copy, so the check leaves the board alone; its result is then
        // compared with the cell's own flag.
        GameItemData item = board.item(at);
        EXPECT_TRUE(item.status == GameItemStatusType::Idle && !item.isTriggered && item.bombSource.isNone()) << at;
        EXPECT_TRUE(item.isSettled && !item.isEntering && item.moveTo.isNone() && item.fallDistance == 0) << at;
        EXPECT_TRUE(item.lightUpExclude.empty()) << at;
        EXPECT_FALSE(item.checkBlock()) << at;
        EXPECT_EQ(board.cell(at).isBlocked, item.isBlocked) << at;
    }
}

void expectOutcomes(const std::vector<RuleCase>& cases)
{
    for (const RuleCase& each : cases) {
        SCOPED_TRACE(each.name);
        TextBoard board(textLevel(each.before, each.mode));
        // Orders have to be in place before the trigger, or its events would go uncounted. They
        // are read back by index, so the list must start empty.
        for (const auto& [key, count] : each.orders)
            board->orderList.push_back({key.kind, key.subKind, 100});

        each.trigger(board);
        board.settle();

        EXPECT_EQ(board.dump(), each.after);
        EXPECT_EQ(board->score, each.score);
        for (size_t index = 0; index < each.orders.size(); ++index)
            EXPECT_EQ(board->orderList[index].collected, each.orders[index].second) << "order " << index;
        expectAtRest(board);
    }
}

} // namespace test
