/*
 * Gives a plain display its rule effects, which draw nothing, and converts touch points to cells.
 */
#include "board/outside/BoardDisplay.h"

#include "board/rules/RuleEffects.h"

#include <cmath>

RuleEffects& BoardDisplay::ruleEffects()
{
    static RuleEffects none;
    return none;
}

IntCoord BoardDisplay::touchAt(engine::Vec2 point) const
{
    // Rounding up counts cells from 1: x just above 0 up to kCellSize is column 1.
    return {int(std::ceil(kBoardRows - point.y / kCellSize)), int(std::ceil(point.x / kCellSize))};
}
