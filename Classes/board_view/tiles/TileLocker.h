#pragma once

#include "board_view/tiles/RigTile.h"

/// The chain that locks an item in its cell.
class TileLocker : public RigTile {
public:
    static TileLocker* create();

    void playShowAnimation();
    void playDestroyAnimation(Completion done);
};
