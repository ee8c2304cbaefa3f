/*
 * Routes finished gestures to the board, as a swap while no prop is armed and otherwise as a use
 * of the armed prop. Arming a prop sets `_activePropId` and the current interaction together, and
 * disarm resets both after each finished request.
 */
#include "board/touch/InteractionController.h"

#include "board/model/GameBoardLogic.h"

std::shared_ptr<InteractionController> InteractionController::create(GameBoardLogic& board)
{
    return std::make_shared<InteractionController>(board);
}

InteractionController::InteractionController(GameBoardLogic& board) : _board(board) {}

void InteractionController::setInteraction(BaseInteraction& interaction)
{
    // The hooks also run when the interaction stays the same, as after a normal swap. Only a
    // pointer is kept, so the interaction must outlive its turn.
    _currentInteraction->onExit();
    _currentInteraction = &interaction;
    _currentInteraction->onEnter();
}

bool InteractionController::onUseProp(PropId prop)
{
    if (prop == PropId::Shuffle) {
        useProp(prop);
        disarm();
    }
    // Shuffle has no interaction, so it returns false here although it has been used. Other props
    // without one leave an armed prop as it was.
    BaseInteraction* interaction = interactionOf(prop);
    if (!interaction)
        return false;
    _activePropId = prop;
    setInteraction(*interaction);
    return true;
}

void InteractionController::onUsePropCancel()
{
    _board.hud().clearBlackBottom();
    disarm();
}

void InteractionController::onInteractionComplete(const Interaction& request)
{
    if (_activePropId == PropId::None)
        _board.trySwapItem(request.first, request.second);
    else
        useProp(_activePropId, request.first, request.second);
    // Runs whether or not the board accepted the request, so another try with a prop needs it
    // armed again.
    disarm();
}

void InteractionController::onUseLineWrap(IntCoord cell)
{
    // While a prop is armed, the tap only puts that prop away.
    if (_activePropId == PropId::None && _board.canTouchSpecialItem(cell))
        _board.touchLineWrapItem(cell);
    disarm();
}

bool InteractionController::useProp(PropId prop, IntCoord first, IntCoord second)
{
    const bool isUsed = _board.useProps(prop, first, second);
    if (isUsed)
        _board.hud().clearBlackBottom();
    return isUsed;
}

BaseInteraction* InteractionController::interactionOf(PropId prop)
{
    switch (prop) {
    case PropId::ForceSwap:
        return &_forceSwap;
    case PropId::Hammer:
        return &_hammer;
    case PropId::Cross:
        return &_cross;
    case PropId::Color:
        return &_color;
    default:
        return nullptr;
    }
}

void InteractionController::disarm()
{
    _activePropId = PropId::None;
    setInteraction(_normalSwap);
}
