/*
 * Counts down the actions that a state has queued, and names the next state when none are left.
 */
#include "board/turn/BaseStableState.h"

#include "board/model/GameBoardLogic.h"
#include "board/turn/StableStateMachine.h"

void BaseStableState::onEnter()
{
    _stopped = false;
    awaitActions();
}

void BaseStableState::onExit()
{
    _next = nullptr;
    _pending = 0;
}

void BaseStableState::awaitActions()
{
    // With three actions, the third callback ends the wait. The count is stored only after
    // queueActions returns, so actions must complete later than that.
    _pending = queueActions([this] { onComplete(); });
    if (_pending == 0)
        onNoActions();
}

void BaseStableState::onComplete()
{
    if (_pending > 0 && --_pending == 0)
        onActionsDone();
}

void BaseStableState::onActionsDone()
{
    nextState();
    board.setNeedCheckFalling();
}

void BaseStableState::nextState()
{
    _next = machine.nextState(this);
}
