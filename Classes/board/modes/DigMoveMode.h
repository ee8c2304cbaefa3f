#pragma once

#include "board/model/GameBoardData.h"
#include "board/model/GameItemData.h"
#include "board/modes/MoveMode.h"
#include "board/outside/Completion.h"

/// The jewels on the board are to be dug out. The field's further rows are shown as the level opens, and come up onto
/// the board as its ground is dug away.
class DigMoveMode : public MoveMode {
public:
    using MoveMode::MoveMode;

    void initModeSpecial(const LevelConfig& config) override;
    void onGameInit() override;
    bool reachEndCondition() override { return isOutOfMoves() || isJewelEnough(); }
    bool reachTarget() const override { return isJewelEnough(); }
    bool hasScoreTarget() const override { return false; }
    IntCoord getButterflyAim() const override;
    std::vector<GameItemOrderData> getTargets() const override;

    bool isJewelEnough() const;
    int checkAllJewelCount() const;
    /// The board's rows and below them `count` extra rows from `start` on, which are renumbered to fit.
    Grid<GameItemData> getExtraItemMap(int start, int count);
    Grid<GameBoardData> getExtraBoardMap(int start, int count);
    /// How many rows high the ground stands.
    int getDigGroundMaxRow() const;
    int getNumAvailableDigGroundRow() const;
    /// Once the ground is low and the field has rows left below the board, scrolls the field up until about four rows
    /// of ground stand on the board again, and returns true. The rows that come up take part in the next match step;
    /// `done` is called once they are on the board, or at once when nothing scrolls.
    bool checkScrollDigGround(Completion done);

private:
    void onPlayStarted() override;
    /// The board's rows from `rows` on, and below them the field's next rows, become the board.
    void takeUpRows(int start, int rows);
};
