/*
 * Runs the falling rules before the chain in each frame, and leaves the chain after every stable
 * refresh.
 */
#include "board/turn/FallingMatchState.h"

#include "board/model/GameBoardLogic.h"
#include "board/turn/StateMachine.h"

void FallingMatchState::update(float seconds)
{
    board.fallingMatchUpdate();
    _chain.update(seconds);
}

void FallingMatchState::afterRefreshStable(bool toWaiting)
{
    if (toWaiting)
        next = &machine.waitingState;
    _chain.onExit();
}
