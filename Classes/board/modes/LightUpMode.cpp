/*
 * Lays the light-up floors, counts their layers, and ends the level when none are left or the
 * moves run out. The floors must be laid before the count, or the total would miss them.
 */
#include "board/modes/LightUpMode.h"

#include "board/model/GameBoardLogic.h"
#include "board/modes/ButterflyAim.h"

void LightUpMode::initModeSpecial(const LevelConfig& config)
{
    initLightUpFloors(config);
    board.lightUpTotal = board.lightUpLeft = checkAllLightCount();
}

bool LightUpMode::reachEndCondition()
{
    // The check also refreshes the board's stored count.
    board.lightUpLeft = checkAllLightCount();
    return isOutOfMoves() || reachTarget();
}

IntCoord LightUpMode::getButterflyAim() const
{
    return ButterflyAim::atLightUpFloors(board);
}

std::vector<GameItemOrderData> LightUpMode::getTargets() const
{
    return {GameItemOrderData::of(orders::kLightUp, board.lightUpTotal)};
}

int LightUpMode::checkAllLightCount() const
{
    return board.getLightUpCount();
}
