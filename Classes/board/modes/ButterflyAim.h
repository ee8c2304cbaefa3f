#pragma once

#include "board/model/GameItemData.h"

class GameBoardLogic;

/// Chooses where a butterfly flies: to a cell that serves the mode's target, else to an obstacle, else anywhere.
/// Cells that are offered more than once are more likely.
class ButterflyAim {
public:
    /// The whole choice, for the modes whose goals are the light-up floors.
    static IntCoord atLightUpFloors(const GameBoardLogic& board);

    /// Sorts in the item of a cell, unless a butterfly could do nothing there. Only a resting item counts as a goal.
    void offer(IntCoord cell, const GameItemData& item, bool isGoal);
    /// Offers every cell; `isGoal` takes the cell.
    template <class Predicate>
    ButterflyAim& offerAll(const Grid<GameItemData>& items, Predicate isGoal)
    {
        for (const IntCoord cell : items.positions())
            offer(cell, items[cell], isGoal(cell));
        return *this;
    }

    int goalCount() const { return int(_goals.size()); }
    /// None when nothing was sorted in.
    IntCoord choose() const;

private:
    std::vector<IntCoord> _goals;
    std::vector<IntCoord> _hard;
    std::vector<IntCoord> _plain;
};
