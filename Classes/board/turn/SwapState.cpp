/*
 * Steps the actions of the swap list in each frame, showing an action when it starts and changing
 * the board when it is done. A swap that matches lets the board settle. One that fails or meets a
 * fence is replaced by a slide back, after which the board waits again. A tapped special has
 * nothing to show at its start and takes effect when its time is up.
 */
#include "board/turn/SwapState.h"

#include "board/model/BoardGeometry.h"
#include "board/model/GameBoardLogic.h"
#include "board/rules/bomb/BombItemLogic.h"
#include "board/turn/StateMachine.h"

namespace {

constexpr int kSwapBackFrames = 8;
/// How far the items get towards each other when a fence is in the way.
constexpr float kFencedReach = 0.25f;

// The reach is the share of the way to the other cell: 1 for a full swap, 0.25 at a fence and 0
// for the way back.
void slideItems(GameBoardLogic& board, const GameBoardActionDataSet& action, float reach)
{
    board.display().playSwap(action.cellA, action.cellB, reach, framesToSeconds(action.countdown));
}

void runSwapItemAction(GameBoardLogic& board, const GameBoardActionDataSet& action)
{
    slideItems(board, action, 1);
}

void runSwapItemActionFun(GameBoardLogic& board, const GameBoardActionDataSet& action)
{
    slideItems(board, action, kFencedReach);
}

void runSwapItemFailedAction(GameBoardLogic& board, const GameBoardActionDataSet& action)
{
    slideItems(board, action, 0);
    board.playSound("sounds/battle_nochange.mp3");
}

} // namespace

void SwapState::update(float)
{
    board.swapActions.forEach([this](GameBoardActionDataSet& action) {
        action.tick();
        if (action.phase == ActionPhase::Done)
            runSwapActionLogic(action);
        else if (action.start())
            runSwapActionView(action);
    });
}

void SwapState::runSwapActionLogic(GameBoardActionDataSet& action)
{
    switch (action.boardKind()) {
    case GameBoardActionType::FencedSwap:
        // Returns rather than breaks: swapBack has put a new action into this slot, and the
        // removal below would take it out again.
        return swapBack(action, kSwapFrames);
    case GameBoardActionType::Swap:
        if (!board.SwapedItemAndMatch(action.cellA, action.cellB, true))
            return swapBack(action, kSwapBackFrames);
        board.display().exchangeItems(action.cellA, action.cellB);
        letBoardSettle();
        break;
    case GameBoardActionType::SwapBack:
        next = &machine.waitingState;
        break;
    case GameBoardActionType::TapSpecial:
        if (setOffTapped(action))
            letBoardSettle();
        else
            next = &machine.waitingState;
        break;
    }
    board.swapActions.removeActionFromList(action);
}

void SwapState::runSwapActionView(GameBoardActionDataSet& action)
{
    switch (action.boardKind()) {
    case GameBoardActionType::Swap:
        return runSwapItemAction(board, action);
    case GameBoardActionType::FencedSwap:
        return runSwapItemActionFun(board, action);
    case GameBoardActionType::SwapBack:
        return runSwapItemFailedAction(board, action);
    case GameBoardActionType::TapSpecial:
        return;
    }
}

void SwapState::swapBack(const GameBoardActionDataSet& action, int frames)
{
    board.swapActions.setActionFromList(
        action.slot, GameBoardActionDataSet::create(GameBoardActionType::SwapBack, frames, action.cellA, action.cellB));
}

bool SwapState::setOffTapped(const GameBoardActionDataSet& action)
{
    // The order matters: a special is set off only if it may be touched, and a move is paid only
    // when something went off.
    if (!board.canTouchSpecialItem(action.cellA) ||
        BombItemLogic::BombItem(board, action.cellA, {.power = 1, .noScore = true}) == AnimalTypeConfig::None)
        return false;
    board.useMoves();
    return true;
}
