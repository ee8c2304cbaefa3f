#pragma once

#include "screens/guides/GameTeachStep.h"

#include <optional>

namespace vorn {

/// Teaches one swap. It swallows every touch, and hands the board only a drag between the two cells of its path.
class SwapStep : public GameTeachStep {
public:
    using GameTeachStep::GameTeachStep;

    void enter();
    bool touchBegan(engine::Touch& touch);
    void touchMoved(engine::Touch& touch);
    void touchEnded(engine::Touch& touch) { skips(touch); }

private:
    static constexpr int kShuttles = 7, kShuttleSeconds = 8, kPointerOffset = 9, kLeastFrames = 12, kHoleCells = 29,
                         kPathCells = 30;
    static constexpr Layout kLayout{.tip = 14, .animationEnter = 10, .animationExit = 11};

    enum End { kNeither = -1, kFirst = 1, kSecond = 2 };
    struct Path {
        UIFormGame& hud;
        IntCoord first;
        IntCoord second;

        End endAt(engine::Vec2 point) const;
    };

    std::optional<Path> findPath() const;
};

} // namespace vorn
