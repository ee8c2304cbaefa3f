/*
 * Runs a level against the clock: each update adds the passed seconds to the board's elapsed time,
 * shows what is left of the limit, and ends play once the limit is reached and the board is
 * waiting for a move.
 */
#include "board/modes/ClassicMode.h"

#include "board/level/LevelConfig.h"
#include "board/model/GameBoardLogic.h"

#include <cmath>

void ClassicMode::initModeSpecial(const LevelConfig& config)
{
    board.timeLimit = config.timeLimit;
}

void ClassicMode::update(float seconds)
{
    // The clock stands still outside play, while the HUD keeps the player waiting, and when the
    // limit is below 1.
    if (board.playStatus != GamePlayStatus::Playing || board.timeLimit < 1 || board.hud().isPlayerKeptWaiting())
        return;
    if (!reachEndCondition()) {
        board.elapsedTime += seconds;
        showTimeLeft();
    }
    // A move in progress is played out: its end, or the wait after a swap back, ends the level.
    if (reachEndCondition() && board.isWaitingOperation)
        board.setGamePlayStatus(GamePlayStatus::Ended);
}

bool ClassicMode::reachEndCondition()
{
    return board.elapsedTime >= float(board.getTotalLimitTime());
}

void ClassicMode::addTime(int seconds)
{
    board.addExtraTime(seconds);
}

void ClassicMode::showTimeLeft()
{
    // Rounded up, so 47.2 seconds left show as 48, and 0 appears only once the time is used up.
    const float shown = std::max(std::ceil(float(board.getTotalLimitTime()) - board.elapsedTime), 0.0f);
    if (_lastShownSeconds == 0 || _lastShownSeconds != shown)
        board.hud().setMoveCountCallback(int(shown));
    _lastShownSeconds = shown;
}
