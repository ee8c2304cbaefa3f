#pragma once

class GameBoardLogic;

/// Runs the plans of specials that have gone off, one tick a frame.
class DestructionPlanLogic {
public:
    /// True while there is a plan.
    static bool update(GameBoardLogic& board);
};
