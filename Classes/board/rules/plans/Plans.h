#pragma once

class GameBoardLogic;
struct GameBoardActionDataSet;

/// The logic side of each kind of plan: one tick of a running plan. A step may remove its plan from the list.
namespace plans {

using Plan = GameBoardActionDataSet;

// Blasts.cpp
void runingGameItemSpecialBombLineAction(GameBoardLogic& board, Plan& plan);
void runingGameItemSpecialBombColumnAction(GameBoardLogic& board, Plan& plan);
void runingGameItemSpecialBombWrapAction(GameBoardLogic& board, Plan& plan);
void runingGameItemSpecialBombWrapWrapAction(GameBoardLogic& board, Plan& plan);

// ColorBombPlans.cpp
void runingGameItemSpecialBombColorAction(GameBoardLogic& board, Plan& plan);
void runingGameItemSpecialBombColorSpreadAction(GameBoardLogic& board, Plan& plan);
void runingGameItemSpecialBombColorSpreadAction_flying(GameBoardLogic& board, Plan& plan);
void runingGameItemSpecialBombColorColorAction(GameBoardLogic& board, Plan& plan);
/// Removes the spent colour bomb. Unlike the others it also runs in the frame in which its plan is done.
void runGameItemSpecialCoverAction(GameBoardLogic& board, Plan& plan);

// ButterflyPlans.cpp
void runingGameItemSpecialBombButterflyAction(GameBoardLogic& board, Plan& plan);
void runingGameItemSpecialBombButterflyButterflyAction(GameBoardLogic& board, Plan& plan);
void runingGameItemSpecialBombLineOrWrapButterflyAction(GameBoardLogic& board, Plan& plan);

// PlanViews.cpp
/// The view side of any plan: it starts the plan and its effect.
void runViewAction(GameBoardLogic& board, Plan& plan);

} // namespace plans
