#pragma once

class GameBoardLogic;
class StateMachine;

/// One thing that the board can be doing.
class GameState {
public:
    GameState(StateMachine& machine, GameBoardLogic& board) : machine(machine), board(board) {}
    virtual ~GameState() = default;

    virtual void update(float /*seconds*/) {}
    virtual void onEnter() { next = nullptr; }
    virtual void onExit() { next = nullptr; }
    virtual void afterRefreshStable(bool /*toWaiting*/) {}
    virtual void boardStableHandler() {}
    virtual void startSwapHandler() {}

    /// The state that this one has asked for; the machine enters it at the start of the next frame.
    GameState* checkTransition() const { return next; }
    GameBoardLogic& getBoardLogic() const { return board; }

protected:
    /// Hands over to the rules.
    void letBoardSettle();

    StateMachine& machine;
    GameBoardLogic& board;
    GameState* next = nullptr;
};

/// The player may move.
class WaitingState : public GameState {
public:
    using GameState::GameState;

    void onEnter() override;
    void onExit() override;
    void startSwapHandler() override;
};
