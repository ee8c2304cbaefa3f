#pragma once

#include "board/turn/GameState.h"

struct GameBoardActionDataSet;

/// Plays the prop list: a prop, a gift, a continue, or the flights of the shuffle prop.
class UsePropState : public GameState {
public:
    using GameState::GameState;

    void update(float seconds) override;

private:
    void runGameItemActionRefresh_Item_Flying(GameBoardActionDataSet& action);
    void runGamePropsActionLogic(GameBoardActionDataSet& action);
    void runGamePropsActionView(const GameBoardActionDataSet& action);
};
