#pragma once

#include "board/turn/FallingMatchState.h"
#include "board/turn/SwapState.h"
#include "board/turn/UsePropState.h"

#include <memory>

/// Decides frame by frame whether the board waits, plays a swap, plays a prop or settles.
class StateMachine {
public:
    static std::unique_ptr<StateMachine> create(GameBoardLogic& board) { return std::make_unique<StateMachine>(board); }
    explicit StateMachine(GameBoardLogic& board);

    /// Starts the level, by letting the board settle. Until then no state is current.
    void initState() { changeState(&fallingMatchState); }
    void changeState(GameState* state);
    void changeToPropState() { changeState(&propState); }
    const GameState* getCurrentState() const { return _current; }

    void update(float seconds);
    /// A swap has been queued. Only a waiting board takes it up.
    void onStartSwap();
    void boardStableHandler();
    void afterRefreshStable(bool toWaiting);

    WaitingState waitingState;
    FallingMatchState fallingMatchState;
    SwapState swapState;
    UsePropState propState;

private:
    GameState* _current = nullptr;
};
