/*
 * Checks when a board needs a refresh, and what a refresh may do to it. A successful one is
 * planned by tryRefresh and carried out by runRefreshAction, whose queued flights tell where each
 * item came from. A failed one has to leave the board as it was.
 */
#include "tests/board/rules/RuleCase.h"

#include "board/rules/falling/ItemHalfStableCheckLogic.h"
#include "board/rules/refresh/RefreshItemLogic.h"

using namespace test;

namespace {

TEST(Refresh, IsNeededWhenNoSwapWorks)
{
    const auto needs = [](const Rows& rows, int rowLimit = -1) {
        return RefreshItemLogic::checkNeedRefresh(TextBoard(textLevel(rows)).board(), rowLimit);
    };
    EXPECT_FALSE(needs({"1 1 2 1"}));
    EXPECT_FALSE(needs({"1- 2*"}));
    EXPECT_TRUE(needs({"1 1 2+wallR 1"}));
    EXPECT_TRUE(needs({"@ ing"}));
    // With a limit of 1, the swap between rows 0 and 1 counts here, while the one that lies wholly
    // in row 1 on the next line does not.
    EXPECT_FALSE(needs({"1", "2 1 1"}, 1));
    EXPECT_TRUE(needs({"3", "1 1 2 1"}, 1));
}

TEST(Refresh, KeepsEveryItemAndLeavesAMoveButNoRun)
{
    const std::pair<const char*, Rows> cases[] = {
        {"three colours", {"1 2 3 1 2 3", "2 3 1 2 3 1", "3 1 2 3 1 2", "1 2 3 1 2 3"}},
        {"among blockers", {"1 2 snow1 3 4", "ing 3+grey 4 1- 2", "2 # c1 5+lock 1", "coin1 4 2+wallU 3 1"}},
        {"between locked partners", {"4+lock 1 4+lock # 4", "# 2"}},
        {"two specials", {"1- # 2* # 3 4"}},
    };
    for (const auto& [name, rows] : cases) {
        // The new order is drawn at random, so each board is tried with twenty fixed seeds that
        // make a failure repeatable.
        for (int seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(name + (" " + std::to_string(seed)));
            TextBoard board(textLevel(rows));
            board->random->randSeed(seed);
            const Grid<GameItemData> before = board->items;

            ASSERT_TRUE(RefreshItemLogic::tryRefresh(board.board()));
            RefreshItemLogic::runRefreshAction(board.board(), false);

            std::set<IntCoord> origins;
            board->gameActions.forEach([&](const GameBoardActionDataSet& flight) {
                // A flight leads from cellB to cellA, and the board already holds the items in
                // their new cells.
                const GameItemData& item = board.item(flight.cellA);
                EXPECT_EQ(describe(item), describe(before[flight.cellB]));
                EXPECT_EQ(item.position(), flight.cellA);
                // Only uncovered animals may change cells; blockers, gaps and covered items stay.
                EXPECT_TRUE(flight.cellA == flight.cellB ||
                            (item.itemType == GameItemType::Animal && !item.hasCover()));
                origins.insert(flight.cellB);
            });
            // Origins are kept in a set, so an item used twice in place of another would leave it
            // short of the full board.
            EXPECT_EQ(std::ssize(origins), kBoardRows * kBoardCols);
            EXPECT_FALSE(RefreshItemLogic::checkNeedRefresh(board.board()));
            EXPECT_FALSE(ItemHalfStableCheckLogic::checkAllMapWithNoMove(board.board()));
        }
    }
}

TEST(Refresh, FailsWithoutTouchingTheBoard)
{
    // The first board has no colour with three items; in the third and fourth, a covered @ gives
    // no move with its neighbour.
    for (const Rows& rows : {Rows{"1 2 1 2 3"},
                             {"2+lock 1 5+lock # 2", "# 5"},
                             {"@+lock 1 2"},
                             {"@+grey @ # 1 2"},
                             // The only place for a move ends at a locked line without a colour.
                             {"0-+lock 1 1 2 # 1 # 2"}}) {
        TextBoard board(textLevel(rows));
        EXPECT_FALSE(RefreshItemLogic::tryRefresh(board.board())) << rows[0];
        EXPECT_EQ(board.dump(), rows);
    }
}

} // namespace
