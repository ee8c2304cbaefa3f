/*
 * Owns two lists of states and drives the chain from one to the next. When asked to, onEnter first
 * gives an interrupt its turn; otherwise it starts the chain if nothing is current and moves on
 * while the current state names a successor. States call back into onEnter and onExit from their
 * own callbacks, so _current can change in the middle of a call.
 */
#include "board/turn/StableStateMachine.h"

#include "board/model/GameBoardLogic.h"
#include "board/turn/StableStates.h"

template <class... State>
StableStateMachine::States StableStateMachine::makeStates()
{
    States states;
    (states.push_back(std::make_unique<State>(*this, _board)), ...);
    return states;
}

StableStateMachine::StableStateMachine(GameBoardLogic& board)
    : _board(board),
      _chain(makeStates<DyeFloorState, ConveyorFloorState, TransmissionState, BlackCuteBallState, FurballTransferState,
                        InactiveBlockerState, FlipFloorState, DigScrollState, NeedRefreshState>()),
      _interrupts(makeStates<SeaAnimalCollectState, CollectFloorState, DandelionState, RoostReplaceState>())
{
}

void StableStateMachine::onEnter(bool interrupt)
{
    if (interrupt && runInterrupt())
        return;
    // The mechanics act once per move. After anything else only the move check is due.
    if (!_current)
        enter(_board.hasMoved ? _chain.front().get() : _chain.back().get());
    // Entering a state can lead to a nested onExit that clears _current, as with the last state,
    // so it is read afresh on each pass.
    while (_current && _current->getNextState())
        enter(_current->getNextState());
}

void StableStateMachine::onExit()
{
    if (BaseStableState* left = std::exchange(_current, nullptr))
        left->onExit();
}

void StableStateMachine::update(float seconds)
{
    if (_current)
        _current->update(seconds);
}

BaseStableState* StableStateMachine::nextState(const BaseStableState* state) const
{
    const BaseStableState* previous = nullptr;
    for (const auto& each : _chain) {
        if (previous == state)
            return each.get();
        previous = each.get();
    }
    return nullptr;
}

bool StableStateMachine::runInterrupt()
{
    // Asking can have effects: SeaAnimalCollectState collects while it is asked. The search stops
    // at the first state with work.
    const auto due = std::ranges::find_if(_interrupts, &BaseStableState::isMatchEnable);
    if (due == _interrupts.end())
        return false;
    (*due)->onEnter();
    // The interrupted state stays current, so the chain can go on from it later.
    if (_current)
        _current->stopUpdate();
    return true;
}

void StableStateMachine::enter(BaseStableState* state)
{
    onExit();
    _current = state;
    state->onEnter();
}
