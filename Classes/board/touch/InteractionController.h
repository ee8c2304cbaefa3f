#pragma once

#include "board/model/BoardTypes.h"
#include "board/touch/Interactions.h"

#include <memory>

/// Keeps the interaction that touches go to, and passes its requests to the board. The view makes one, and forwards
/// touches to getCurrentInteraction() while the board waits for a move. The board must outlive it.
class InteractionController {
public:
    static std::shared_ptr<InteractionController> create(GameBoardLogic& board);
    explicit InteractionController(GameBoardLogic& board);

    /// Makes the swap interaction current.
    void init() { setInteraction(_normalSwap); }
    void setInteraction(BaseInteraction& interaction);
    BaseInteraction& getCurrentInteraction() const { return *_currentInteraction; }

    /// True when the prop is now armed and waits for a touch. The shuffle needs none, and is used at once.
    bool onUseProp(PropId prop);
    void onUsePropCancel();
    PropId getActivePropId() const { return _activePropId; }

    void onInteractionComplete(const Interaction& request);
    /// A tap on a line or wrap special.
    void onUseLineWrap(IntCoord cell);
    /// Has the board use a prop and, if it does, the HUD put its dimming away.
    bool useProp(PropId prop, IntCoord first = {}, IntCoord second = {});

private:
    BaseInteraction* interactionOf(PropId prop);
    void disarm();

    GameBoardLogic& _board;
    NormalSwapInteraction _normalSwap{_board, *this};
    HammerInteraction _hammer{_board, *this};
    CrossInteraction _cross{_board, *this};
    ColorInteraction _color{_board, *this};
    ForceSwapInteraction _forceSwap{_board, *this};
    BaseInteraction* _currentInteraction = &_normalSwap;
    PropId _activePropId = PropId::None;
};
