#pragma once

#include <functional>

class GameBoardLogic;
class StableStateMachine;

/// One between-move mechanic. Entering it queues its actions; it goes on when the last of them has completed.
class BaseStableState {
public:
    BaseStableState(StableStateMachine& machine, GameBoardLogic& board) : machine(machine), board(board) {}
    virtual ~BaseStableState() = default;

    virtual void onEnter();
    virtual void onExit();
    virtual void update(float /*seconds*/) {}
    /// One of its actions has completed.
    void onComplete();
    /// For an interrupt: whether it has work at this stable moment.
    virtual bool isMatchEnable() { return false; }

    /// Null until the state has finished.
    BaseStableState* getNextState() const { return _next; }
    /// An interrupt has come between.
    void stopUpdate() { _stopped = true; }
    bool isStopped() const { return _stopped; }

protected:
    using Done = std::function<void()>;

    /// Gives each action a copy of `onDone`, and returns how many there are.
    virtual int queueActions(const Done& onDone) = 0;
    virtual void onNoActions() { nextState(); }
    /// By default the board settles, and the chain goes on at its next stable moment.
    virtual void onActionsDone();

    void awaitActions();
    /// Names the state that follows this one in the chain.
    void nextState();

    StableStateMachine& machine;
    GameBoardLogic& board;

private:
    BaseStableState* _next = nullptr;
    int _pending = 0;
    bool _stopped = false;
};
