#pragma once

class GameBoardLogic;
struct GameBoardActionDataSet;

/// The view side of the falling actions.
class BoardViewPass {
public:
    /// In the frame in which a move starts, passes the item's picture to the display of its new cell.
    static void runGameItemActionPass(GameBoardLogic& board, const GameBoardActionDataSet& action);
};
