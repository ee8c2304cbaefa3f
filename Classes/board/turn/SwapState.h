#pragma once

#include "board/turn/GameState.h"

struct GameBoardActionDataSet;

/// Plays the swap list: a swap, its way back when nothing matched, or a tap on a special.
class SwapState : public GameState {
public:
    using GameState::GameState;

    void update(float seconds) override;

private:
    void runSwapActionLogic(GameBoardActionDataSet& action);
    void runSwapActionView(GameBoardActionDataSet& action);
    void swapBack(const GameBoardActionDataSet& action, int frames);
    bool setOffTapped(const GameBoardActionDataSet& action);
};
