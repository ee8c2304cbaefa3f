#pragma once

#include "board/model/GameBoardData.h"
#include "board/model/GameItemData.h"
#include "board/modes/MoveMode.h"

/// The jewels on the board are to be dug out. The field's further rows are only shown, as the level opens.
class DigMoveMode : public MoveMode {
public:
    using MoveMode::MoveMode;

    void initModeSpecial(const LevelConfig& config) override;
    void onGameInit() override;
    bool reachEndCondition() override { return isOutOfMoves() || isJewelEnough(); }
    bool reachTarget() const override { return isJewelEnough(); }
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

private:
    void onPlayStarted() override;
};
