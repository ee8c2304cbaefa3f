#pragma once

#include "board/action/GameBoardActionDataSet.h"

#include <algorithm>
#include <span>

class GameBoardLogic;

/// A row of a table that says what one side of each kind of action does.
struct KindStep {
    GameItemActionType kind;
    void (*run)(GameBoardLogic&, GameBoardActionDataSet&);
};

/// Nothing happens for a kind that has no row.
inline void runStepOfKind(std::span<const KindStep> steps, GameBoardLogic& board, GameBoardActionDataSet& action)
{
    if (const auto step = std::ranges::find(steps, action.itemKind(), &KindStep::kind); step != steps.end())
        step->run(board, action);
}
