#pragma once

class GameBoardLogic;
struct GameBoardActionDataSet;

/// The logic side of the game-action list. BoardViewAction is its other half.
class GameBoardActionRunner {
public:
    /// One frame of one action. With `noStart`, an action that its view side has not started is left waiting.
    /// An action whose state word does not come in time is logged and completed, so that the turn goes on.
    static void runGameItemAction(GameBoardLogic& board, GameBoardActionDataSet& action, bool noStart);
    /// The running step of the action's kind.
    static void runningGameItemAction(GameBoardLogic& board, GameBoardActionDataSet& action);
    /// The running step of a reshuffle flight, in either list. True when the flight is over.
    static bool advanceRefreshFlight(GameBoardLogic& board, GameBoardActionDataSet& action);
};
