#pragma once

#include <optional>
#include <string>
#include <vector>

class GameBoardLogic;

/// What must hold whenever a board waits for a move. One checker follows one game.
class InvariantChecker {
public:
    /// Returns a line for each invariant that is broken. `swapsMade` is the number of working swaps since the last
    /// call.
    std::vector<std::string> check(GameBoardLogic& board, int swapsMade);

private:
    struct Counts {
        int score;
        int movesLeft;
        int movesUsed;
        int ingredients; ///< collected, on the board and still to come
        int expiredHandshakes;
    };

    std::optional<Counts> _last;
};
