#pragma once

#include "board/model/IntCoord.h"

class GameBoardLogic;

/// What an item does when its move into a cell has ended.
enum class FallEnd { Lands = 0, KeepsFalling = 1, WaitsBeforePortal = 2 };

/// Decides which items move into the empty cells.
class FallingItemLogic {
public:
    /// How long a diagonal move takes.
    static constexpr int kSlideFrames = 8;

    /// Starts this frame's moves; true when there was one.
    static bool FallingGameItemCheck(GameBoardLogic& board);

    /// Rebuilds the board's `FallingMap`: call it when a blocker, a lock or a fence has come or gone.
    static void preUpdateHelpMap(GameBoardLogic& board);
    static void updateHelpMapByDeleteBlock(GameBoardLogic& board) { preUpdateHelpMap(board); }

    static FallEnd checkStopFallingDown(const GameBoardLogic& board, IntCoord at);
};
