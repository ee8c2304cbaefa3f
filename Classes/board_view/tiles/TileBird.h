#pragma once

#include "board_view/tiles/RigTile.h"

enum class kTileBirdAnimation : int32_t { Show = 0, Normal = 1 };

/// The colour bomb.
class TileBird : public RigTile {
public:
    static TileBird* create() { return engine::makeAutoreleased<TileBird>(); }

    void play(kTileBirdAnimation animation);
    void playShowAnimation();
    void playNormalAnimation();
    /// Winds up, and spins until it is destroyed.
    void spread();
    void destroy(Completion done);
};
