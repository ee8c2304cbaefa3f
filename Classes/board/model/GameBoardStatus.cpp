// The end of a move and the end of a level.

#include "board/model/GameBoardLogic.h"

#include "board/modes/GameMode.h"
#include "board/rules/score/ScoreCountLogic.h"
#include "board/turn/StateMachine.h"

namespace {

constexpr float kBonusDelaySeconds = 0.5f;
constexpr float kBossBonusDelaySeconds = 3;
constexpr float kSecondsPerBonusMove = 0.05f;
constexpr int kPointsPerBonusMove = 1500;

} // namespace

void GameBoardLogic::refreshComplete()
{
    ScoreCountLogic::endCombo(*this);
    hud().refreshScore(); // a late pop-up may still be counting down, and rests until the next move
    hasMoved = false;
    if (playStatus != GamePlayStatus::Playing)
        return;
    const bool isOver = gameMode->finishRequested || gameMode->reachEndCondition();
    stateMachine->afterRefreshStable(!isOver);
    if (isOver)
        setGamePlayStatus(GamePlayStatus::Ended);
}

void GameBoardLogic::setGamePlayStatus(GamePlayStatus status)
{
    // The status is recorded first: what follows from it may change it again.
    const GamePlayStatus previous = std::exchange(playStatus, status);
    if (status == previous || status == GamePlayStatus::Playing)
        return;
    stopWaitingOperation();

    switch (status) {
    case GamePlayStatus::Ended:
        hud().setAllTouchEnable(false);
        if (gameMode->reachTarget())
            scheduleBonus();
        else
            gameMode->afterFail();
        break;
    case GamePlayStatus::Bonus:
        scheduleBonus();
        break;
    case GamePlayStatus::Passing:
    case GamePlayStatus::Passed:
        if (previous != GamePlayStatus::Passing)
            hud().passLevel(score);
        break;
    case GamePlayStatus::Failed:
        hud().setAllTouchEnable(false);
        gameMode->afterFail();
        hud().popUpFormRetry(false);
        break;
    default:
        break;
    }
}

void GameBoardLogic::scheduleBonus()
{
    timers.after(modeId == GameModeId::Boss ? kBossBonusDelaySeconds : kBonusDelaySeconds, [this] { payBonus(); });
}

void GameBoardLogic::payBonus()
{
    for (int move = 1; move <= movesLeft; ++move)
        timers.after(move * kSecondsPerBonusMove, [this] { hud().setMoveCountCallback(--movesLeft); });
    services().statsLevelPopCount(levelId, "rest_steps", movesLeft);
    ScoreCountLogic::addScoreToTotal(*this, movesLeft * kPointsPerBonusMove);
    hud().refreshScore();

    // Last, since a HUD with nothing to show completes at once, and the pass must report the bonus too.
    hud().showBonusTime(engine::guarded(*this, [this] { setGamePlayStatus(GamePlayStatus::Passed); }));
}
