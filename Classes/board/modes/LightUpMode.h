/*
 * Asks the board for a fresh light-up count whenever the target is tested, so `reachTarget` does
 * not depend on `reachEndCondition` having refreshed the stored number first.
 */
#pragma once

#include "board/modes/MoveMode.h"

/// Every layer of the light-up floors is to be cleared.
class LightUpMode : public MoveMode {
public:
    using MoveMode::MoveMode;

    void initModeSpecial(const LevelConfig& config) override;
    bool reachEndCondition() override;
    bool reachTarget() const override { return checkAllLightCount() <= 0; }
    bool hasScoreTarget() const override { return false; }
    IntCoord getButterflyAim() const override;
    std::vector<GameItemOrderData> getTargets() const override;

    int checkAllLightCount() const;
};
