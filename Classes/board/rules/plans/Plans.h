#pragma once

class GameBoardLogic;
struct GameBoardActionDataSet;

/// The logic side of each kind of plan: one tick of a running plan. A step may remove its plan from the list.
namespace plans {

using Plan = GameBoardActionDataSet;

// Blasts.cpp
void runRowSweep(GameBoardLogic& board, Plan& plan);
void runColumnSweep(GameBoardLogic& board, Plan& plan);
void runWrapBlast(GameBoardLogic& board, Plan& plan);
void runDoubleWrap(GameBoardLogic& board, Plan& plan);

// ColorBombPlans.cpp
void runColorClear(GameBoardLogic& board, Plan& plan);
void runColorSpread(GameBoardLogic& board, Plan& plan);
void runSpreadTarget(GameBoardLogic& board, Plan& plan);
void runTwoColorBombs(GameBoardLogic& board, Plan& plan);
/// Removes the spent colour bomb. Unlike the others it also runs in the frame in which its plan is done.
void runCoverBySpecial(GameBoardLogic& board, Plan& plan);

// ButterflyPlans.cpp
void runButterflyFlight(GameBoardLogic& board, Plan& plan);
void runButterflyPair(GameBoardLogic& board, Plan& plan);

} // namespace plans
