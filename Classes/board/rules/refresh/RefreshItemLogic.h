#pragma once

#include <functional>

class GameBoardLogic;

/// Finds out that no move is left, and reshuffles the board around a prepared one.
class RefreshItemLogic {
public:
    /// True when no swap works. A `rowLimit` of 1 or more tries only the cells of that many rows.
    static bool checkNeedRefresh(GameBoardLogic& board, int rowLimit = -1);
    /// Rearranges the items; false, with the board untouched, when no arrangement has a move. Each item keeps the row
    /// and column that it came from until `runRefreshAction`.
    static bool tryRefresh(GameBoardLogic& board);
    /// Queues one flight for every cell: in the prop list, or in the game-action list with `onDone`. Returns how many.
    static int runRefreshAction(GameBoardLogic& board, bool asProp, const std::function<void()>& onDone = {});
};
