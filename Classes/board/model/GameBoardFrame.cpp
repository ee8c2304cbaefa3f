// What the board does on each frame.

#include "board/model/GameBoardLogic.h"

#include "board/action/BoardViewAction.h"
#include "board/action/GameBoardActionRunner.h"
#include "board/modes/GameMode.h"
#include "board/rules/destroy/DestroyItemLogic.h"
#include "board/rules/falling/FallingItemExecutorLogic.h"
#include "board/rules/falling/FallingItemLogic.h"
#include "board/rules/falling/ItemHalfStableCheckLogic.h"
#include "board/rules/match/MatchItemLogic.h"
#include "board/rules/plans/DestructionPlanLogic.h"
#include "board/turn/StateMachine.h"

namespace {

constexpr float kElasticWaitSeconds = 0.2f;

/// Even a match that removes nothing is not over before its special has formed and its gold is laid.
bool finishesMatch(const GameBoardActionDataSet& action)
{
    return action.is(GameItemActionType::SpecialMix) || action.is(GameItemActionType::GoldFloor);
}

} // namespace

void GameBoardLogic::onGameInit()
{
    gameMode->onGameInit();
}

void GameBoardLogic::runFrame(float seconds)
{
    updateGame(seconds);
    syncDisplay();
    gameActions.forEach([this](GameBoardActionDataSet& action) {
        if (action.category == GameActionTargetType::Item)
            BoardViewAction::runGameItemAction(*this, action);
    });
}

void GameBoardLogic::updateGame(float seconds)
{
    timers.update(seconds);
    stateMachine->update(seconds);
    gameMode->update(seconds);
}

void GameBoardLogic::syncDisplay()
{
    for (const IntCoord at : cells.positions()) {
        GameBoardData& cell = cells[at];
        GameItemData& item = items[at];
        if (!cell.needViewUpdate && !item.needViewUpdate)
            continue;
        item.chooseIngredientKind();
        display().syncCell(at, cell.needViewUpdate ? &cell : nullptr, item.needViewUpdate ? &item : nullptr);
        cell.needViewUpdate = item.needViewUpdate = false;
    }
}

void GameBoardLogic::fallingMatchUpdate()
{
    gameActions.forEach([this](GameBoardActionDataSet& action) {
        if (action.category == GameActionTargetType::Item)
            GameBoardActionRunner::runGameItemAction(*this, action, true);
    });
    if (needCheckFalling)
        runRules();
    tryStableHandle();
}

void GameBoardLogic::runRules()
{
    // A wait for the last bounces belongs to a rest that is over now.
    timers.cancel(BoardTimers::Key::WaitForElasticAnimation);

    bool isBusy = DestructionPlanLogic::update(*this);
    ItemHalfStableCheckLogic::checkAllMap(*this);
    MatchItemLogic::checkPossibleMatch(*this);
    isBusy |= DestroyItemLogic::update(*this);
    // Where portals form a ring, items that were at rest go round again as soon as the board wakes.
    if (!DestructionPlanLogic::isCombinationWindingUp(*this))
        isBusy |= FallingItemLogic::FallingGameItemCheck(*this);
    isBusy |= FallingItemExecutorLogic::update(*this);
    ItemHalfStableCheckLogic::checkElasticAnimation(*this);
    isBusy = isBusy || gameActions.any(finishesMatch);

    stableHandled = false;
    isStable = !isBusy;
    needCheckFalling = isBusy;
}

void GameBoardLogic::tryStableHandle()
{
    if (!isStable || stableHandled)
        return;
    stableHandled = true;
    for (GameItemData& item : items) {
        item.isButterflyTarget = false; // a target that has outlived its hit may be chosen again
        item.passedPortals.reset();
    }

    if (std::exchange(needElasticWait, false))
        timers.after(
            kElasticWaitSeconds, [this] { boardStableHandler(); }, BoardTimers::Key::WaitForElasticAnimation);
    else
        boardStableHandler();
}

void GameBoardLogic::boardStableHandler()
{
    stateMachine->boardStableHandler();
}

void GameBoardLogic::updateFallingAndBlockStatus()
{
    if (std::exchange(blockChanged, false))
        FallingItemLogic::updateHelpMapByDeleteBlock(*this);
}
