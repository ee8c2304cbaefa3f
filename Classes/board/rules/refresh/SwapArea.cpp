/*
 * Works out the cells of a move that a reshuffle could prepare, and tests whether the present
 * board allows it there. The two item tests keep apart what may stand in a line and what may be
 * relocated.
 */
#include "board/rules/refresh/SwapArea.h"

#include "board/model/GameBoardLogic.h"
#include "board/rules/swap/SwapItemLogic.h"

bool canFormLine(const GameItemData& item)
{
    return item.isUsable && item.isColorful() && !item.isColorBomb() && !item.hasFurball() && item.dandelion.empty() &&
           item.isAvailable();
}

bool isRefreshable(const GameItemData& item)
{
    return item.itemType == GameItemType::Animal && !item.hasLock() && canFormLine(item);
}

SwapArea::SwapArea(IntCoord target, Shape shape, TileSide direction)
    : target(target), mover(target + stepAcross(direction))
{
    const IntCoord toMover = stepAcross(direction);
    const IntCoord across{-toMover.col, toMover.row};
    const IntCoord outwards = shape == Shape::I ? -toMover : shape == Shape::RL ? -across : across;
    partner1 = target + outwards * (shape == Shape::T ? 1 : 2);
    partner2 = target + outwards * (shape == Shape::T ? -1 : 1);
}

bool SwapArea::isValide(const GameBoardLogic& board) const
{
    const auto fits = [&](IntCoord at) { return board.isPosValid(at) && canFormLine(board.items[at]); };
    return fits(mover) && fits(partner1) && fits(partner2) &&
           SwapItemLogic::canBeSwaped(board, mover, target) == SwapResult::Allowed;
}

bool SpecialSwapArea::isValide(const GameBoardLogic& board) const
{
    // Asked first, as the second cell may lie past the edge; the items are read only once the swap
    // is allowed.
    if (SwapItemLogic::canBeSwaped(board, first, second) != SwapResult::Allowed)
        return false;
    const GameItemData& a = board.items[first];
    const GameItemData& b = board.items[second];
    if (a.isColorBomb() || b.isColorBomb())
        return a.isColorful() && b.isColorful();
    return isRefreshable(a) && isRefreshable(b);
}
