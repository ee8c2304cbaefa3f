#pragma once

#include "board/model/GameBoardLogic.h"
#include "tools/board_sim/headless/RecordingHud.h"
#include "tools/board_sim/headless/TimedDisplay.h"

/// A level with a timed display and a recording HUD, stepped by hand.
class HeadlessGame {
public:
    /// No sound move takes this long: five minutes.
    static constexpr int kFrameBound = 18000;

    /// Builds the board. It draws from the standard generator, so seed that first.
    explicit HeadlessGame(const LevelConfig& config);

    /// Opens the level, and runs until it rests. False when it does not within `frameBound` frames.
    bool open(int frameBound = kFrameBound);
    void step(int count = 1);
    /// Runs until the board waits for a move or the HUD has been told how the level ended. False when that takes more
    /// than `frameBound` frames.
    bool runToRest(int frameBound = kFrameBound);
    /// The HUD has been told that the level is won or lost, and no continue has followed.
    bool isOver() const;

    GameBoardLogic& board() const { return *_board; }
    int64_t frames() const { return _frames; }

    BoardTimers clock; ///< the time of the display and the HUD
    TimedDisplay display{clock};
    RecordingHud hud{clock};

private:
    std::unique_ptr<GameBoardLogic> _board;
    int64_t _frames = 0;
};
