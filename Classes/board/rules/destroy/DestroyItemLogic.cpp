/*
 * Turns matched and hit items into destroy actions, then gives each destroy action its frame,
 * including those queued in the same update.
 */
#include "board/rules/destroy/DestroyItemLogic.h"

#include "board/rules/RuleTools.h"
#include "board/rules/bomb/BombItemLogic.h"
#include "board/rules/destroy/DestroyActions.h"

namespace {

constexpr int kDestroyFrames = 12;

void destroy(GameBoardLogic& board, IntCoord at)
{
    GameItemData& item = board.items[at];
    // A special goes off before its own item is marked, while the item still has its old status.
    if (isSpecial(item.special))
        BombItemLogic::BombItem(board, at);
    if (item.isColorBomb())
        return; // its own plan removes it

    // Read before `Destroying` is added, because the order list needs the status that led to the
    // destruction.
    const GameItemStatusType cause = item.status;
    item.addItemStatus(GameItemStatusType::Destroying);
    GameBoardActionDataSet& action = queueDestroy(board, GameItemActionType::DeletedByMatch, kDestroyFrames, at);
    action.forTarget = board.tryDoOrderList(at, orders::animal(item.color), 1, 0, cause);
    action.value = toInt(item.color);
}

} // namespace

bool DestroyItemLogic::update(GameBoardLogic& board)
{
    // Both steps run before the result is formed, so a busy first step cannot skip the second.
    const int items = _destroyDecision(board);
    const int actions = _destroyExecutor(board);
    board.updateFallingAndBlockStatus();
    return items > 0 || actions > 0;
}

int DestroyItemLogic::_destroyDecision(GameBoardLogic& board)
{
    int count = 0;
    for (const IntCoord at : board.items.positions()) {
        const GameItemStatusType status = board.items[at].status;
        if (status == GameItemStatusType::Matched || status == GameItemStatusType::Hit) {
            destroy(board, at);
            ++count;
        }
    }
    return count;
}

int DestroyItemLogic::_destroyExecutor(GameBoardLogic& board)
{
    return board.destroyActions.forEach([&](GameBoardActionDataSet& action) {
        destroyActions::runLogicAction(board, action);
        // The logic step may have taken the action off the list, and then it must not reach the
        // view.
        if (board.destroyActions.holds(action))
            destroyActions::runViewAction(board, action);
    });
}
