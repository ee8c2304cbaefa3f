/*
 * Supplies what the modes share: the opening sequence, the star count, the plain failure and the
 * set-up of light-up floors. Modes that replace `initModeSpecial` without calling this one keep a
 * `tileCount` of 0.
 */
#include "board/modes/GameMode.h"

#include "board/level/LevelConfig.h"
#include "board/model/GameBoardLogic.h"
#include "board/turn/StateMachine.h"

void GameMode::initModeSpecial(const LevelConfig& config)
{
    // Starts below zero and then adds every cell of the grid: 81 cells, 9 of them marked None,
    // give 72.
    tileCount = -config.propertyCount(TileConst::None);
    for (const auto& row : config.tileGrid)
        tileCount += int(row.size());
}

void GameMode::onGameInit()
{
    presentGoal();
    board.display().animalStartTimeScale();
    board.stopWaitingOperation();
}

void GameMode::presentGoal()
{
    board.hud().playLevelTargetPanelAnim(engine::guarded(board, [this] {
        board.setGamePlayStatus(GamePlayStatus::Playing);
        board.stateMachine->initState();
        onPlayStarted();
        board.hud().setAllTouchEnable(false);
        board.hud().popUpFormGoal();
    }));
}

void GameMode::afterFail()
{
    board.setGamePlayStatus(GamePlayStatus::Failed);
}

int GameMode::getScoreStarLevel() const
{
    // A threshold equal to the score counts as reached: with 1000, 2000 and 3000, a score of 2000
    // gives 2 stars.
    const auto missed =
        std::ranges::find_if(board.starScores, [this](int threshold) { return threshold > board.score; });
    return int(missed - board.starScores.begin());
}

void GameMode::initLightUpFloors(const LevelConfig& config)
{
    for (const auto& row : config.tileGrid)
        for (const TileMetaData& tile : row)
            board.cells[tile.position()].initLightUp(tile);
}
