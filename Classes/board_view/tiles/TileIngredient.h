#pragma once

#include "board_view/tiles/RigTile.h"

enum class kTileIngredientAnimation : int32_t { Touch = 2, Collect = 3 };

/// The rabbit that has to be brought down to a hat.
class TileIngredient : public RigTile {
public:
    /// Kind 1 is the boy; any other is the girl.
    static TileIngredient* create(int kind);
    int getKind() const { return _kind; }

    /// Only Collect calls `done`.
    void play(kTileIngredientAnimation animation, Completion done = {});
    /// Ignored while the last touch is still playing.
    void playSelectAnimation();
    void playDestroyAnimation(Completion done);

private:
    std::string gender() const { return _kind == 1 ? "boy" : "girl"; }

    int _kind = 0;
    bool _touchPlaying = false;
};
