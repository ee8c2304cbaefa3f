/*
 * Steps a board by a fixed frame time, the clock of its display and HUD first, until it rests,
 * ends or has used up its frames.
 */
#include "tools/board_sim/headless/HeadlessGame.h"

#include "board/level/LevelConfig.h"
#include "board/modes/GameMode.h"
#include "engine/core/Clock.h"

HeadlessGame::HeadlessGame(const LevelConfig& config) : _board(GameBoardLogic::create(config.level, config))
{
    _board->setDisplay(&display);
    _board->setHud(&hud);
}

bool HeadlessGame::open(int frameBound)
{
    _board->onGameInit();
    return runToRest(frameBound);
}

void HeadlessGame::step(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        clock.update(engine::kFrameTime);
        _board->runFrame(engine::kFrameTime);
    }
    _frames += count;
}

bool HeadlessGame::runToRest(int frameBound)
{
    for (int frame = 0; frame < frameBound; ++frame) {
        // Tested before the step, so a board already at rest costs no frame.
        if (_board->isWaitingOperation || isOver())
            return true;
        step();
    }
    return false;
}

bool HeadlessGame::isOver() const
{
    // A continued game is playing again, so the failures that the HUD still holds from before do
    // not end it.
    if (_board->playStatus == GamePlayStatus::Playing)
        return false;
    // The moves of a won level may still be counting down.
    return hud.passes.empty() ? !hud.failures.empty() && !_board->gameMode->reachTarget() : _board->timers.empty();
}
