/*
 * Sorts the offered cells into goals, hard cells and plain ones, then draws at random from the
 * first of these lists that is not empty.
 */
#include "board/modes/ButterflyAim.h"

#include "board/model/GameBoardLogic.h"

#include <cstdlib>

IntCoord ButterflyAim::atLightUpFloors(const GameBoardLogic& board)
{
    return ButterflyAim()
        .offerAll(board.items, [&](IntCoord cell) { return board.cells[cell].lightUpLevel > 0; })
        .choose();
}

void ButterflyAim::offer(IntCoord cell, const GameItemData& item, bool isGoal)
{
    if (!item.canBeEffectByHammer() || item.isTriggered || item.isButterflyTarget)
        return;
    using enum GameItemType;
    // A lock or a furball makes a cell hard whatever item it holds.
    const bool isHard = item.isOneOf(Snow, Coin, Venom, Roost) || item.hasLock() || item.hasFurball();
    (isGoal && item.isAtRest() ? _goals : isHard ? _hard : _plain).push_back(cell);
}

IntCoord ButterflyAim::choose() const
{
    // The order of the lists is the order of preference: with one goal and twenty plain cells, the
    // goal is certain to be chosen.
    for (const auto* cells : {&_goals, &_hard, &_plain})
        if (!cells->empty())
            return (*cells)[std::rand() % cells->size()];
    return {};
}
