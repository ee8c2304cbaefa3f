#pragma once

#include "board/model/BoardTypes.h"
#include "board_view/tiles/RigTile.h"

/// The furball, which sits on an item and wanders between moves.
class TileFurball : public RigTile {
public:
    static TileFurball* create(GameItemFurballType type);

    /// Hops to the neighbour on that side. The node itself stays where it is.
    void playDirectionAnimation(TileSide direction, Completion done);
    void playDestroyAnimation(Completion done);
};
