#pragma once

#include "board_view/tiles/RigTile.h"

/// The black ball: awake with two lives, asleep with one.
class TileBlackCuteBall : public RigTile {
public:
    static TileBlackCuteBall* create(int lives);

    /// Leaps out of sight and lands at `target`; then calls `first` and `second`.
    void playJumpToAnimation(engine::Vec2 target, Completion first, Completion second);
    /// Wakes up.
    void playLife2(Completion done);
    /// Falls asleep.
    void playLife1(Completion done);
    /// Dies. Its owner removes it.
    void playLife0(Completion done);
};
