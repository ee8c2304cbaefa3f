#pragma once

#include "board/model/BoardTypes.h"

class GameBoardLogic;

/// What a hit does to each kind of floor, cover and blocker, whether a match or a special dealt it. Each changes the
/// model at once and queues the action that shows the change and finishes it. The cell must hold what is damaged.
/// `points` are added and shown; the steps without them leave the scoring to their callers.
namespace damage {

inline constexpr int kBlockerPoints = 100;
inline constexpr int kBlackBallPoints = 5;

void meltIce(GameBoardLogic& board, IntCoord at);
void removeHoneyPuddle(GameBoardLogic& board, IntCoord at);
/// Takes one layer off the cell's sand.
void removeSand(GameBoardLogic& board, IntCoord at);
/// Whether a hit is recorded on this side of the cell, and a fence there can break.
bool canBreakFence(const GameBoardLogic& board, IntCoord at, TileSide side);
void breakFence(GameBoardLogic& board, IntCoord at, TileSide side);
/// Does nothing to a cell that is gold already.
void spreadGold(GameBoardLogic& board, IntCoord at);

void breakLock(GameBoardLogic& board, IntCoord at, int points);
void removeGreyFurball(GameBoardLogic& board, IntCoord at, int points);
void growDandelion(GameBoardLogic& board, IntCoord at, int hits);

void breakSnow(GameBoardLogic& board, IntCoord at, int hits, int pointsPerLayer);
void killVenom(GameBoardLogic& board, IntCoord at, int points);
/// `pointsIfLast` are paid only for the last level.
void hitCoin(GameBoardLogic& board, IntCoord at, int pointsIfLast);
void breakHoneyJar(GameBoardLogic& board, IntCoord at);
void hitBlackBall(GameBoardLogic& board, IntCoord at, int hits, int points);
void upgradeRoost(GameBoardLogic& board, IntCoord at, int hits, bool noScore = false);
/// Takes a layer off dig ground or a jewel, unless the last hit's layer is still breaking.
void hitDigBlock(GameBoardLogic& board, IntCoord at, float power, bool keepDig = false, bool noScore = false);

/// The upper left cell of the rafflesia that covers `at`; none without one.
IntCoord rafflesiaRoot(const GameBoardLogic& board, IntCoord at);
/// `at` is the quarter that was hit.
void growRafflesia(GameBoardLogic& board, IntCoord at);
/// Frees each cell of the board that holds its quarter of the rafflesia rooted at `root`, which may lie off the board
/// or be cut, and lets the items above fall in.
void clearRafflesia(GameBoardLogic& board, IntCoord root);

} // namespace damage
