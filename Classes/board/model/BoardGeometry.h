#pragma once

#include "board/model/Grid.h"
#include "engine/core/Geometry.h"

inline constexpr int kFramesPerSecond = 60;

/// How long that many board updates last.
constexpr float framesToSeconds(int frames)
{
    return float(frames * (1.0 / kFramesPerSecond));
}

/// The centre of a cell in board-view coordinates, where y points up.
inline engine::Vec2 cellCenter(IntCoord cell)
{
    return {(cell.col - 0.5f) * kCellSize, (kBoardRows + 0.5f - cell.row) * kCellSize};
}

/// The point halfway between the centres of two cells.
inline engine::Vec2 midpointOf(IntCoord first, IntCoord second)
{
    return (cellCenter(first) + cellCenter(second)) / 2.f;
}

/// A step between cells as a distance in board-view coordinates.
inline engine::Vec2 stepOffset(IntCoord step)
{
    return {float(step.col * kCellSize), float(-step.row * kCellSize)};
}
