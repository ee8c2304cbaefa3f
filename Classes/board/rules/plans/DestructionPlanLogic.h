#pragma once

class GameBoardLogic;

/// Runs the plans of specials that have gone off, one tick a frame.
class DestructionPlanLogic {
public:
    /// True while there is a plan.
    static bool update(GameBoardLogic& board);
    /// A move has started a plan that has yet to strike. The plan knows its items by their cells, so none may fall.
    static bool isCombinationWindingUp(const GameBoardLogic& board);
};
