#pragma once

#include "board/model/GameItemOrderData.h"
#include "board/outside/Completion.h"
#include "engine/core/Geometry.h"

#include <string_view>

/// The screen around the board. This class itself is the HUD of a board that has none.
class BoardHud {
public:
    virtual ~BoardHud() = default;

    // The level's opening
    /// Fills the target panel from the board (GameMode::getTargets).
    virtual void playLevelTargetPanelAnim(Completion done) { done(); }
    /// Opens the "goal" pop-up on the filled panel. Touches are off until the HUD turns them on again.
    virtual void popUpFormGoal() {}
    virtual void setAllTouchEnable(bool) {}

    // Play
    /// While the player is kept from the board, as by the opening or a pop-up, a timed level's clock stands.
    virtual bool isPlayerKeptWaiting() const { return false; }
    virtual void refreshScore() {}
    /// The moves, or in a timed level the seconds, that are left.
    virtual void setMoveCountCallback(int /*count*/) {}
    /// A marker flies to the target's icon from `from`, a world position. `extra` picks a variant of its picture.
    virtual void setTargetNumber(OrderKey /*target*/, int /*remaining*/, engine::Vec2 /*from*/, int /*extra*/) {}
    /// The "combo" rig plays `animation` in the middle of the screen, over the particle group `particles`.
    virtual void showComboBanner(std::string_view /*animation*/, std::string_view /*particles*/) {}
    virtual void playRemainFiveMoveEffect() {}
    virtual void playRefreshEffect() {}
    virtual void playAddMoveEffect() {}
    virtual void setOctopusForbidEnabled(bool, int) {}
    /// The armed prop has been used or put away.
    virtual void clearBlackBottom() {}

    // The level's end
    virtual void showBonusTime(Completion done) { done(); }
    virtual void passLevel(int /*score*/) {}
    /// The level is lost. Only when `mayContinue` can more moves help (GameBoardLogic::addRevive).
    virtual void popUpFormRetry(bool /*mayContinue*/) {}
};
