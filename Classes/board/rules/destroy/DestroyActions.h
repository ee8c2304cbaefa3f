#pragma once

class GameBoardLogic;
struct GameBoardActionDataSet;

/// The two sides of the actions in the destroy list.
namespace destroyActions {

/// Counts the action down, applies its effect and removes it when it is over.
void runLogicAction(GameBoardLogic& board, GameBoardActionDataSet& action);
/// Starts the action and its animation.
void runViewAction(GameBoardLogic& board, GameBoardActionDataSet& action);

} // namespace destroyActions
