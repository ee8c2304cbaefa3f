#pragma once

#include "board/model/BoardTypes.h"

struct ConveyorPiece {
    TileSide in;  ///< the way items travel as they arrive
    TileSide out; ///< and as they leave

    constexpr bool operator==(const ConveyorPiece&) const = default;
};

/// From TileConst::ConveyorFirst on: four straight pieces, then eight bends.
inline constexpr ConveyorPiece kConveyorPieces[] = {
    {TileSide::Up, TileSide::Up},       {TileSide::Down, TileSide::Down}, {TileSide::Left, TileSide::Left},
    {TileSide::Right, TileSide::Right}, {TileSide::Up, TileSide::Left},   {TileSide::Left, TileSide::Down},
    {TileSide::Down, TileSide::Right},  {TileSide::Right, TileSide::Up},  {TileSide::Down, TileSide::Left},
    {TileSide::Left, TileSide::Up},     {TileSide::Up, TileSide::Right},  {TileSide::Right, TileSide::Down},
};
