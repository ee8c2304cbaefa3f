/*
 * Turns touches into requests for the controller. The two drags keep their starting cell in
 * `_firstCell` and clear it before they hand the request over, because the controller resets the
 * current interaction while it handles one.
 */
#include "board/touch/Interactions.h"

#include "board/model/GameBoardLogic.h"
#include "board/touch/InteractionController.h"

namespace {

constexpr float kPressedScale = 1.2f;

} // namespace

void BaseInteraction::handleComplete(const Interaction& request)
{
    controller.onInteractionComplete(request);
}

IntCoord BaseInteraction::cellAt(engine::Vec2 point) const
{
    return board.display().touchAt(point);
}

bool BaseInteraction::aimPropAt(IntCoord cell, bool accepts)
{
    // Cancelling makes the normal swap current again, so the caller has to drop the gesture when
    // it gets false.
    if (!board.isItemInTile(cell)) {
        controller.onUsePropCancel();
        return false;
    }
    if (!accepts)
        board.display().playDisableAnimation(cell);
    return accepts;
}

void NormalSwapInteraction::handleTouchBegin(engine::Vec2 point)
{
    // Cleared before the checks, so that a press on a cell that cannot move leaves no start from
    // an earlier touch.
    _firstCell = {};
    const IntCoord cell = cellAt(point);
    if (!board.isItemInTile(cell) || !board.isItemCanMoved(cell))
        return;
    if (!_pressedCell.isNone())
        board.display().playAnimalTouchEffect(_pressedCell, 1, true);
    _firstCell = _pressedCell = cell;
    board.display().playAnimalTouchEffect(cell, kPressedScale, false);
    board.display().playRabbitTouchEffect(cell);
}

void NormalSwapInteraction::handleTouchMove(engine::Vec2 point)
{
    const IntCoord cell = cellAt(point);
    // Only NotAllowed is held back; a Fenced neighbour still goes to the board as a request.
    if (!board.isItemInTile(cell) || board.canBeSwaped(_firstCell, cell) == SwapResult::NotAllowed)
        return;
    // The gesture is spent: a finger that stays down must not swap again when the board next waits.
    const IntCoord first = std::exchange(_firstCell, {});
    board.display().playAnimalTouchEffect(first, 1, true);
    handleComplete({first, cell});
}

void NormalSwapInteraction::handleTouchEnd(engine::Vec2)
{
    if (!_firstCell.isNone())
        board.display().playAnimalTouchEffect(_firstCell, 1, false);
}

void TapInteraction::handleTouchBegin(engine::Vec2 point)
{
    // canUseOn is evaluated before aimPropAt tests the cell, so it is also asked about cells off
    // the board.
    if (const IntCoord cell = cellAt(point); aimPropAt(cell, canUseOn(cell)))
        handleComplete({cell, {}});
}

bool HammerInteraction::canUseOn(IntCoord cell) const
{
    return board.canUseHammer(cell);
}

bool ColorInteraction::canUseOn(IntCoord cell) const
{
    return board.canUseColor(cell);
}

void ForceSwapInteraction::handleTouchBegin(engine::Vec2 point)
{
    const IntCoord cell = cellAt(point);
    _firstCell = aimPropAt(cell, board.isItemCanMoved(cell)) ? cell : IntCoord{};
}

void ForceSwapInteraction::handleTouchMove(engine::Vec2 point)
{
    const IntCoord cell = cellAt(point);
    if (_firstCell.isNone() || cell == _firstCell || !board.isItemInTile(cell))
        return;
    // A refusal keeps `_firstCell`, so the drag can go on to another cell. If the target could
    // move, the refusal shows on the starting cell; if it could not, it shows on the target, but
    // only when that is a neighbour.
    if (board.canUseForceSwap(_firstCell, cell))
        handleComplete({std::exchange(_firstCell, {}), cell});
    else if (board.isItemCanMoved(cell))
        board.display().playDisableAnimation(_firstCell);
    else if (areNeighbours(_firstCell, cell))
        board.display().playDisableAnimation(cell);
}
