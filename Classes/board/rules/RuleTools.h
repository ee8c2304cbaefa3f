#pragma once

#include "board/model/GameBoardLogic.h"

// The small steps that many rules share.

inline GameBoardActionDataSet& queueGameAction(GameBoardLogic& board, GameItemActionType kind, int frames,
                                               IntCoord cellA, IntCoord cellB = {})
{
    return board.addGameAction(GameBoardActionDataSet::create(kind, float(frames), cellA, cellB));
}

inline GameBoardActionDataSet& queuePlan(GameBoardLogic& board, GameItemActionType kind, int frames, IntCoord cellA,
                                         IntCoord cellB = {})
{
    return board.addDestructionPlanAction(GameBoardActionDataSet::create(kind, float(frames), cellA, cellB));
}

inline GameBoardActionDataSet& queueDestroy(GameBoardLogic& board, GameItemActionType kind, int frames, IntCoord cellA,
                                            IntCoord cellB = {})
{
    return board.addDestroyAction(GameBoardActionDataSet::create(kind, float(frames), cellA, cellB));
}

/// Points with a hit's score factor applied.
constexpr int scaled(int points, float power)
{
    return int(power * float(points));
}

constexpr bool hasIceFloors(GameModeId mode)
{
    return mode == GameModeId::LightUp || mode == GameModeId::SeaOrder;
}

/// Whether either of the two cells has a fence between `at` and its neighbour on that side, which must exist.
inline bool isFenced(const GameBoardLogic& board, IntCoord at, TileSide side)
{
    return board.cells[at].fence.hasSide(side) || board.cells[at + stepAcross(side)].fence.hasSideOpposite(side);
}

/// Matched, hit or being destroyed.
inline bool isLeaving(const GameItemData& item)
{
    using enum GameItemStatusType;
    return item.status == Matched || item.status == Hit || item.status == Destroying;
}

/// Takes the item out of the move that it is making; the move's action then ends by itself.
inline void forgetMove(GameItemData& item)
{
    item.moveTo = {};
    item.moveFrom = {};
}

/// Empties the cell, with any cover that the item had, and lets other items fall in.
inline void clearItem(GameBoardLogic& board, IntCoord at)
{
    board.items[at].cleanAnimalLikeData();
    board.checkItemBlock(at);
    board.setNeedCheckFalling();
}
