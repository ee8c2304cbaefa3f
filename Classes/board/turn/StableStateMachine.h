#pragma once

#include "board/turn/BaseStableState.h"

#include <memory>
#include <vector>

/// Runs the between-move mechanics one after another, and last the check that a move is left.
class StableStateMachine {
public:
    static std::unique_ptr<StableStateMachine> create(GameBoardLogic& board)
    {
        return std::make_unique<StableStateMachine>(board);
    }
    explicit StableStateMachine(GameBoardLogic& board);

    /// Starts the chain or takes it as far as it can go. With `interrupt`, which says that the board has just become
    /// stable, an interrupt that has work runs instead.
    void onEnter(bool interrupt);
    void onExit();
    void update(float seconds);

    /// The state after `state` in the chain, the first for null, and null where there is none.
    BaseStableState* nextState(const BaseStableState* state) const;

private:
    using States = std::vector<std::unique_ptr<BaseStableState>>;

    template <class... State>
    States makeStates();
    bool runInterrupt();
    void enter(BaseStableState* state);

    GameBoardLogic& _board;
    States _chain;
    States _interrupts;
    BaseStableState* _current = nullptr;
};
