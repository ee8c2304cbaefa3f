#pragma once

class GameBoardLogic;

/// What happens to items that have landed.
class ItemHalfStableCheckLogic {
public:
    /// Puts landed items to rest and queues their cells for the match step. True when there was one.
    static bool checkAllMap(GameBoardLogic& board);
    /// The bounce and the sound of the items that landed in this frame.
    static void checkElasticAnimation(GameBoardLogic& board);
    /// Applies every run on the board. True when there was one.
    static bool checkAllMapWithNoMove(GameBoardLogic& board);
};
