#pragma once

class GameBoardLogic;

/// Takes matched and hit items off the board, and runs the actions that remove an item, a layer or a cover.
class DestroyItemLogic {
public:
    /// True while there is something to destroy.
    static bool update(GameBoardLogic& board);

private:
    static int _destroyDecision(GameBoardLogic& board);
    static int _destroyExecutor(GameBoardLogic& board);
};
