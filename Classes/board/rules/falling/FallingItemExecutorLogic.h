#pragma once

class GameBoardLogic;

/// Carries out the moves that `FallingItemLogic` has started.
class FallingItemExecutorLogic {
public:
    /// One frame of every move; true while there is one.
    static bool update(GameBoardLogic& board);
};
