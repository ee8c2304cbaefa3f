#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"
#include "tools/board_sim/play/Bot.h"

#include <deque>

class GameBoardView;

namespace drive {

/// Plays a board as a player would: its moves are swipes on the screen.
class TouchBot {
public:
    TouchBot(Bot::Style style, int seed) : _bot(style, seed) {}

    /// Call it between every two frames. It goes on with its swipe, or starts one if the view takes touches. False when
    /// the board waits although no swap works.
    bool act(GameBoardView& view);
    bool isSwiping() const { return !_touches.empty(); }

private:
    Bot _bot;
    std::deque<std::pair<engine::TouchPhase, engine::Vec2>> _touches;
};

} // namespace drive
