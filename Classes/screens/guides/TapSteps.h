#pragma once

#include "screens/guides/GameTeachStep.h"

namespace vorn {

/// A step that waits for a tap on one of some areas.
class TapAreasStep : public GameTeachStep {
public:
    using GameTeachStep::GameTeachStep;

    void enter();
    void update();
    bool touchBegan(engine::Touch& touch);
    void touchEnded(engine::Touch& touch);

protected:
    static constexpr int kAnimationOffset = 7, kLeastFrames = 10, kAutoFrame = 11, kPassThrough = 24, kAnywhere = 25,
                         kTarget = 29;

    ~TapAreasStep() = default;
    virtual Areas findAreas() const = 0;
    /// Where the step taps by itself.
    virtual engine::Vec2 tapPointOf(const engine::Rect& area) const = 0;

private:
    static constexpr Layout kLayout{.tip = 12, .animationEnter = 8, .animationExit = 9};

    bool judge(const engine::Touch& touch, bool mayCount);
};

/// Points at an element of a main form or of a pop-up.
class TapElementStep final : public TapAreasStep {
public:
    using TapAreasStep::TapAreasStep;

private:
    Areas findAreas() const override;
    engine::Vec2 tapPointOf(const engine::Rect& area) const override { return insideCorner(area, {-1, -1}); }
};

/// Points at cells of the board.
class TapCellsStep final : public TapAreasStep {
public:
    using TapAreasStep::TapAreasStep;

    /// A drag would swap.
    void touchMoved(engine::Touch&) { layer().setSwallowTouches(true); }

private:
    Areas findAreas() const override;
    engine::Vec2 tapPointOf(const engine::Rect& area) const override { return area.getCenter(); }
};

} // namespace vorn
