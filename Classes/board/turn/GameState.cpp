/*
 * Changes turn states by setting `next`, and opens and closes the player's waiting time.
 */
#include "board/turn/GameState.h"

#include "board/model/GameBoardLogic.h"
#include "board/turn/StateMachine.h"

void GameState::letBoardSettle()
{
    board.setNeedCheckFalling();
    next = &machine.fallingMatchState;
}

void WaitingState::onEnter()
{
    GameState::onEnter();
    board.startWaitingOperation();
}

void WaitingState::onExit()
{
    board.stopWaitingOperation();
    GameState::onExit();
}

void WaitingState::startSwapHandler()
{
    // Stopped at once, as the transition waits for the next frame; onExit stops it again.
    board.stopWaitingOperation();
    next = &machine.swapState;
}
