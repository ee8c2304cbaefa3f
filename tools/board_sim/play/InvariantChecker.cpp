/*
 * Checks a board at rest in two ways: whether its present state is consistent, cell by cell and as
 * a whole, and whether its counts have moved as the swaps since the previous call allow. Broken
 * rules are gathered as lines of text rather than stopping at the first. The counts of each call
 * are kept for the next, so calls must follow one game in order, and only when the board is
 * waiting for a move.
 */
#include "tools/board_sim/play/InvariantChecker.h"

#include "board/model/GameBoardLogic.h"
#include "board/modes/MoveMode.h"
#include "board/rules/destroy/Damage.h"
#include "board/rules/refresh/RefreshItemLogic.h"
#include "engine/core/Log.h"

namespace {

struct Findings {
    void require(bool holds, const char* fault)
    {
        if (!holds)
            lines.emplace_back(fault);
    }
    void require(bool holds, const char* fault, IntCoord at)
    {
        if (!holds)
            lines.push_back(engine::format("%s at %d,%d", fault, at.row, at.col));
    }

    std::vector<std::string> lines;
};

void checkCell(const GameBoardLogic& board, IntCoord at, Findings& found)
{
    const GameItemData& item = board.items[at];
    found.require(item.position() == at, "an item has the wrong position", at);
    found.require(item.status == GameItemStatusType::Idle, "an item is not idle", at);
    found.require(item.moveTo.isNone() && item.moveFrom.isNone() && item.isSettled && !item.isEntering,
                  "an item is still moving", at);
    found.require(!item.isTriggered, "an item is marked as set off", at);
    found.require(!item.isButterflyTarget, "an item is marked as a butterfly's target", at);
    found.require(item.bombSource.isNone(), "an item is marked by a colour bomb", at);
    found.require(item.digHittable, "a dig layer cannot be hit", at);
    // An item without rafflesia data passes; one that has some must lead to a root.
    found.require(item.rafflesia.empty() || !damage::rafflesiaRoot(board, at).isNone(), "a rafflesia is not whole", at);

    // checkBlock runs on a copy, so that nothing it changes reaches the board. It must report no
    // change and leave the type alone, or else the stored flag was out of date.
    GameItemData fresh = item;
    found.require(!fresh.checkBlock() && fresh.itemType == item.itemType, "an item's blocked flag is stale", at);
    // The cell holds a blocked flag of its own, which has to agree with the item's.
    found.require(board.cells[at].isBlocked == item.isBlocked, "a cell's blocked flag is stale", at);
}

void checkBoard(GameBoardLogic& board, Findings& found)
{
    for (const IntCoord at : board.items.positions())
        checkCell(board, at, found);
    // Work left in any of these lists would mean that the board is not really at rest.
    found.require(!board.hasActionInProgress() && board.destructionPlans.empty() && board.destroyActions.empty() &&
                      board.fallingActions.empty() && board.swapActions.empty() && board.propActions.empty(),
                  "an action is still queued");
    found.require(!RefreshItemLogic::checkNeedRefresh(board), "no move exists");
    // The modes keep a running count of what is left; it is compared with a fresh count of the
    // board, which shows an update that was missed or made twice.
    if (board.modeId == GameModeId::DigMove)
        found.require(board.digTargetsLeft == board.getItemAmountByItemType(GameItemType::DigJewel),
                      "the jewel count does not match the board");
    if (board.modeId == GameModeId::LightUp)
        found.require(board.lightUpLeft == board.getLightUpCount(), "the light-up count does not match the board");
}

} // namespace

std::vector<std::string> InvariantChecker::check(GameBoardLogic& board, int swapsMade)
{
    Findings found;
    checkBoard(board, found);

    // Collecting or producing an ingredient only moves it between these terms: 1 collected, 2 on
    // the board and 3 to come make 6, and after one more is collected 2 + 1 + 3 is still 6.
    const int ingredients =
        board.ingredientsCollected + board.getIngredientsOnScreen() + board.rules.production.ingredientsToProduce;
    const Counts now{board.score, board.movesLeft, board.movesUsed, ingredients, board.expiredHandshakes};
    // The first call compares with 0, so a handshake that expired during the opening is reported.
    // Later calls report only new ones.
    found.require(now.expiredHandshakes == (_last ? _last->expiredHandshakes : 0), "a handshake expired");
    if (_last) {
        // Swaps use up moves only under MoveMode. There, 2 swaps must take movesLeft from 20 to
        // 18; under other modes it must stay the same, while movesUsed rises by 2 in both cases.
        const int cost = dynamic_cast<MoveMode*>(board.gameMode.get()) ? swapsMade : 0;
        found.require(now.score >= _last->score, "the score fell");
        found.require(now.movesUsed == _last->movesUsed + swapsMade && now.movesLeft == _last->movesLeft - cost,
                      "a swap did not cost one move");
        found.require(now.ingredients >= _last->ingredients, "an ingredient was lost");
    }
    // Stored even after a fault, so that one wrong count is reported once and not again at each
    // later call.
    _last = now;
    return std::move(found.lines);
}
