#pragma once

#include "board/turn/GameState.h"
#include "board/turn/StableStateMachine.h"

/// The rules run until the board is stable; then the between-move mechanics take their turns.
class FallingMatchState : public GameState {
public:
    FallingMatchState(StateMachine& machine, GameBoardLogic& board) : GameState(machine, board), _chain(board) {}

    void update(float seconds) override;
    void boardStableHandler() override { _chain.onEnter(true); }
    void afterRefreshStable(bool toWaiting) override;

private:
    StableStateMachine _chain;
};
