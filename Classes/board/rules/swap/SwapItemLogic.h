#pragma once

#include "board/model/BoardTypes.h"
#include "board/rules/swap/PossibleMove.h"

class GameBoardLogic;

/// Judges and performs swaps. With `apply` false a swap is only tried, and the board stays as it is.
class SwapItemLogic {
public:
    static SwapResult canBeSwaped(const GameBoardLogic& board, IntCoord first, IntCoord second);

    /// True when the swap combines specials or makes a run. What it would do is appended to `moves`.
    static bool SwapedItemAndMatch(GameBoardLogic& board, IntCoord first, IntCoord second, bool apply,
                                   std::vector<PossibleMove>& moves);
    /// The same for runs only, and without telling the game mode.
    static bool trySwapedMatchItem(GameBoardLogic& board, IntCoord first, IntCoord second, bool apply,
                                   std::vector<PossibleMove>& moves);

    /// Every working swap, row by row.
    static std::vector<PossibleMove> calculatePossibleSwap(GameBoardLogic& board);
    /// Whether some swap of a cell in the first `rows` rows with its right or lower neighbour works.
    static bool hasPossibleSwap(GameBoardLogic& board, int rows);

    /// Exchanges the contents of two items, whatever they are.
    static void swapItemData(GameBoardLogic& board, IntCoord first, IntCoord second);

private:
    static bool _trySwapedSpecialItem(GameBoardLogic& board, IntCoord first, IntCoord second, bool apply);
};
