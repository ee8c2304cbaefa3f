#pragma once

#include "board/modes/MoveMode.h"

/// Ingredients are to be brought down to the exits.
class DropDownMode : public MoveMode {
public:
    using MoveMode::MoveMode;

    void initModeSpecial(const LevelConfig& config) override;
    void afterSwap(IntCoord cell) override { tryCollectIngredient(cell); }
    bool afterStable(IntCoord cell) override { return tryCollectIngredient(cell); }
    bool reachEndCondition() override { return isOutOfMoves() || reachTarget(); }
    bool reachTarget() const override;
    bool hasScoreTarget() const override { return false; }
    IntCoord getButterflyAim() const override;
    std::vector<GameItemOrderData> getTargets() const override;

    /// Collects the cell's item if it is an ingredient in an exit.
    bool tryCollectIngredient(IntCoord cell);
    /// Appends the cells that an ingredient passes from `cell` on, as far as they are not on the road yet.
    void findRoad(IntCoord cell, std::vector<IntCoord>& road) const;

private:
    void placeIngredients(int wanted);
};
