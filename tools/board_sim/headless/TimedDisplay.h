/*
 * Answers the board's requests for animations with timers instead of pictures: each play and
 * scroll method hands its completion to the BoardTimers clock, to run after a set number of
 * seconds. The object is the display and its own rule effects in one, so both kinds of request end
 * on the same clock, and no completion falls due until the owner advances it. The opening scroll
 * of a dig level relies on initDigScrollView having run first, since that call records how far
 * there is to scroll.
 */
#pragma once

#include "board/outside/BoardDisplay.h"
#include "board/rules/RuleEffects.h"
#include "board/turn/BoardTimers.h"

/// A display that draws nothing, but keeps the board waiting about as long as the real animations do.
class TimedDisplay : public BoardDisplay, public RuleEffects {
public:
    /// `clock` is advanced by the display's owner.
    explicit TimedDisplay(BoardTimers& clock) : _clock(clock) {}

    RuleEffects& ruleEffects() override { return *this; }

    void initDigScrollView(const Grid<GameItemData>& items, const Grid<GameBoardData>&, bool) override
    {
        // Only the rows beyond the visible kBoardRows have to scroll by: 4 rows more make the
        // opening scroll last 4 * 0.3 = 1.2 seconds.
        _digRows = items.rowCount() - kBoardRows;
    }
    void startScrollInitDigView(Completion done) override { play(kDigScrollPerRow * float(_digRows), done); }
    void scrollMoreDigView(const Grid<GameItemData>& items, const Grid<GameBoardData>&, Completion done, bool) override
    {
        // The distance comes from the grid given here; _digRows keeps describing the opening.
        play(kDigScrollPerRow * float(items.rowCount() - kBoardRows), done);
    }

    void playVenomSpread(IntCoord, IntCoord, GameItemType, Completion done) override { play(kSkeleton, done); }
    void playFurballTransfer(IntCoord, IntCoord, GameItemFurballType, Completion done) override
    {
        play(kSkeleton, done);
    }
    void playRoostReplace(IntCoord, Completion done) override { play(kSkeleton, done); }
    void playRoostFlight(IntCoord, IntCoord, const GameItemData&, Completion done) override { play(kSeedFlight, done); }
    void playDandelionReplace(IntCoord, Completion done) override { play(kSkeleton, done); }
    void playDandelionFlight(IntCoord, IntCoord, const GameItemData&, Completion done) override
    {
        play(kSeedFlight, done);
    }
    void playBlackCuteBallRecover(IntCoord, Completion done) override { play(kSkeleton, done); }
    void playBlackCuteBallJump(IntCoord, IntCoord, Completion done) override { play(2 * kSkeleton, done); }
    void playBeltMove(const BeltMove&, Completion done) override { play(kBeltMove, done); }

    void playBirdSpreadBySpecialColorEffect(IntCoord, IntCoord, Completion done) override { play(kBeam, done); }
    void playButterflySpreadEffect(IntCoord, AnimalTypeConfig, engine::Vec2, Completion done) override
    {
        play(kButterflyFlight, done);
    }
    void playIceDecEffect(IntCoord, int, Completion done) override { play(kSkeleton, done); }

private:
    // In seconds.
    static constexpr float kDigScrollPerRow = 0.3f;
    static constexpr float kSeedFlight = 0.6f;
    static constexpr float kBeltMove = 1;
    static constexpr float kButterflyFlight = 2;
    static constexpr float kBeam = 0.5f;
    static constexpr float kSkeleton = 0.5f; ///< a typical one: their real lengths are in the assets

    // Moves the completion out of the caller's parameter, so an override can call this only once
    // per completion.
    void play(float seconds, Completion& done) { _clock.after(seconds, std::move(done)); }

    BoardTimers& _clock;
    int _digRows = 0;
};
