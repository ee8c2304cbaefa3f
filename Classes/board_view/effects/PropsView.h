#pragma once

#include "board/model/IntCoord.h"
#include "engine/core/Geometry.h"

class GameBoardView;

/// Props at work on the board. Points are in the view's space, and everything removes itself.
class PropsView {
public:
    static void playHammerAnimation(GameBoardView& view, engine::Vec2 point);
    static void playCrossAnimation(GameBoardView& view, engine::Vec2 point);
    static void playColorAnimation(GameBoardView& view, engine::Vec2 point);
    /// The gift that a level opens with.
    static void playChangeAnimation(GameBoardView& view, engine::Vec2 point);
    /// Says that the armed prop cannot act on the cell.
    static void playDisableAnimation(GameBoardView& view, IntCoord cell);
};
