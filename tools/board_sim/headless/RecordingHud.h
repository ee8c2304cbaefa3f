/*
 * Takes the place of a visible HUD: calls from the board become counters, latest values or lists
 * that a caller can read afterwards. Nothing waits for a player, and only the bonus time takes
 * time, on the clock that the owner advances.
 */
#pragma once

#include "board/outside/BoardHud.h"
#include "board/turn/BoardTimers.h"

#include <optional>
#include <string>
#include <vector>

/// A HUD that keeps what it is told.
class RecordingHud : public BoardHud {
public:
    struct TargetEvent {
        OrderKey target;
        int remaining;
        int extra;
    };

    /// `clock` is advanced by the HUD's owner.
    explicit RecordingHud(BoardTimers& clock) : _clock(clock) {}

    /// The goal pop-up closes at once.
    void popUpFormGoal() override
    {
        ++goalsShown;
        touchEnabled = true;
    }
    void setAllTouchEnable(bool on) override { touchEnabled = on; }
    void refreshScore() override { ++scoreRefreshes; }
    void setMoveCountCallback(int count) override { moveCount = count; }
    void setTargetNumber(OrderKey target, int remaining, engine::Vec2, int extra) override
    {
        // Appended, not overwritten, so the whole history of a target can be read. The position is
        // dropped.
        targetEvents.push_back({target, remaining, extra});
    }
    void showComboBanner(std::string_view animation, std::string_view particles) override
    {
        // The views are copied into a string of its own, as the text behind them may not outlast
        // the call.
        comboBanners.push_back(std::string(animation) + " with " + std::string(particles));
    }
    void playRemainFiveMoveEffect() override { ++fiveMoveWarnings; }
    void playRefreshEffect() override { ++reshuffles; }
    void clearBlackBottom() override { ++propsPutAway; }
    // `done` is handed to the clock and not called here, so the owner must keep advancing the
    // clock for the level to go on.
    void showBonusTime(Completion done) override { _clock.after(kBonusSeconds, std::move(done)); }
    void passLevel(int score) override { passes.push_back(score); }
    void popUpFormRetry(bool mayContinue) override { failures.push_back(mayContinue); }

    /// The last count that the target was given.
    std::optional<int> remainingOf(OrderKey target) const
    {
        // Newest first: after reports of 5 and then 3, the answer is 3.
        for (auto event = targetEvents.rbegin(); event != targetEvents.rend(); ++event)
            if (event->target == target)
                return event->remaining;
        // Empty means never reported, which is not the same as a count of 0.
        return {};
    }

    bool touchEnabled = false;
    std::optional<int> moveCount;
    int goalsShown = 0;
    int scoreRefreshes = 0;
    int fiveMoveWarnings = 0;
    int reshuffles = 0;
    int propsPutAway = 0;
    std::vector<TargetEvent> targetEvents;
    std::vector<std::string> comboBanners;
    std::vector<int> passes;    ///< the score of each report
    std::vector<bool> failures; ///< for each, whether a continue was offered

private:
    static constexpr float kBonusSeconds = 2;

    // Held by reference, so the clock must outlive the HUD.
    BoardTimers& _clock;
};
