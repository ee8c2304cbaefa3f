#pragma once

class GameBoardLogic;
struct GameBoardActionDataSet;

/// The view side of the game-action list: it starts each action, has the board's display draw it, and answers the
/// logic side with state words. It runs with or without a real display, since some rules take effect here.
class BoardViewAction {
public:
    /// One frame of one action, after the logic side's.
    static void runGameItemAction(GameBoardLogic& board, GameBoardActionDataSet& action);
};
