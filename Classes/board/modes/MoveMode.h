#pragma once

#include "board/modes/GameMode.h"

/// The base of the modes with a move limit.
class MoveMode : public GameMode {
public:
    using GameMode::GameMode;

    void update(float seconds) override;
    void useMove() override;
    bool reachEndCondition() override { return isOutOfMoves(); }
    /// Offers a continue, unless the level has failed for good.
    void afterFail() override;

    void getAddSteps(int moves);

protected:
    bool isOutOfMoves() const;
};

/// A score within a move limit. The third star ends the level early.
class ClassicMoveMode : public MoveMode {
public:
    using MoveMode::MoveMode;

    bool reachEndCondition() override { return isOutOfMoves() || getScoreStarLevel() > 2; }
};
