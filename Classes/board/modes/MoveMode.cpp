/*
 * Keeps the move count that limits a level and tells the HUD of each change; elapsed time is
 * recorded but limits nothing here.
 */
#include "board/modes/MoveMode.h"

#include "board/model/GameBoardLogic.h"

namespace {

constexpr int kWarningMoves = 5;

} // namespace

void MoveMode::update(float seconds)
{
    board.elapsedTime += seconds;
}

void MoveMode::useMove()
{
    board.movesLeft = std::max(board.movesLeft - 1, 0);
    board.hud().setMoveCountCallback(board.movesLeft);
    // Played when a move takes the count from 6 to 5, not when added moves bring it there.
    if (board.movesLeft == kWarningMoves)
        board.hud().playRemainFiveMoveEffect();
}

void MoveMode::afterFail()
{
    if (board.playStatus != GamePlayStatus::Failed)
        board.hud().popUpFormRetry(true);
}

void MoveMode::getAddSteps(int moves)
{
    board.movesLeft += moves;
    board.hud().setMoveCountCallback(board.movesLeft);
}

bool MoveMode::isOutOfMoves() const
{
    return board.movesLeft < 1;
}
