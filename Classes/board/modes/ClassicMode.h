/*
 * Counts time up towards a limit instead of counting moves down; whether the level is won is still
 * judged by the base class's first star.
 */
#pragma once

#include "board/modes/GameMode.h"

/// A score within a time limit.
class ClassicMode : public GameMode {
public:
    using GameMode::GameMode;

    void initModeSpecial(const LevelConfig& config) override;
    void update(float seconds) override;
    bool reachEndCondition() override;
    bool canChangeMoveToStripe() const override { return false; }

    void addTime(int seconds);

private:
    void showTimeLeft();

    float _lastShownSeconds = 0;
};
