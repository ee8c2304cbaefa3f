/*
 * Switches between the four board states and passes events on to the current one, or drops them
 * while there is none.
 */
#include "board/turn/StateMachine.h"

StateMachine::StateMachine(GameBoardLogic& board)
    : waitingState(*this, board), fallingMatchState(*this, board), swapState(*this, board), propState(*this, board)
{
}

void StateMachine::changeState(GameState* state)
{
    if (!state)
        return;
    if (_current)
        _current->onExit();
    _current = state;
    _current->onEnter();
}

void StateMachine::update(float seconds)
{
    if (!_current)
        return;
    // A null transition keeps the current state. A new state is entered here and gets its first
    // update in the same frame.
    changeState(_current->checkTransition());
    _current->update(seconds);
}

void StateMachine::onStartSwap()
{
    if (_current)
        _current->startSwapHandler();
}

void StateMachine::boardStableHandler()
{
    if (_current)
        _current->boardStableHandler();
}

void StateMachine::afterRefreshStable(bool toWaiting)
{
    if (_current)
        _current->afterRefreshStable(toWaiting);
}
