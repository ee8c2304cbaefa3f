/*
 * Defines the built-in steps of the on-screen guide and registers them under type numbers. A step
 * sets up its dim layer, holes, tip and animation in `enter`, may watch the frame count in
 * `update` or answer touches, and ends by moving the guide on. Its parameters are numbered fields:
 * the enums give their positions and the inherited helpers read them by type, so the order of the
 * enumerators is the data format. `AreaStep` holds what tap and drag steps share, namely the
 * conversion of areas and the tip.
 */
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/ui/teach/TeachStep.h"

namespace cc {
namespace {

using engine::Touch;
using engine::Vec2;

/// A step whose areas and offsets are given as in forms: from the top left of the design screen, y downward.
class AreaStep : public TeachStep {
public:
    using TeachStep::TeachStep;

protected:
    /// From the tip's first field.
    enum TipField {
        kTipShown,
        kTipText,
        kTipArea,
        kTipBubble,
        kTipCapOrigin,
        kTipCapSize,
        kTipMargin,
        kTipSpacing,
        kTipEnter,
        kTipExit,
        kTipFields,
    };

    Vec2 centerOf(int areaField, Vec2 offset = {}) const
    {
        // The offset is added before the conversion, so a positive y moves the point down the
        // screen. An area at (100, 50) of size 200 by 100 with offset (0, 10) gives (200, 110) to
        // convert.
        return Tools::ConvertPointFromGL(rect(areaField).getCenter() + offset);
    }

    engine::Rect inWorld(int areaField) const
    {
        const engine::Size size = rect(areaField).size;
        // Only the centre is converted and the rectangle is built around it. A converted top left
        // corner could not serve as the origin, since y runs the other way in the result.
        return {centerOf(areaField) - size.toVec2() / 2.f, size};
    }

    bool isIn(int areaField, const Touch& touch) const { return inWorld(areaField).containsPoint(touch.location); }

    void showTip(int first)
    {
        // A tip needs both its flag and a text; otherwise no node is made.
        if (!isYes(first + kTipShown) || text(first + kTipText).empty())
            return;
        engine::Node* tip = createGroup();
        fillTip(*tip, {.text = text(first + kTipText),
                       .area = rect(first + kTipArea),
                       .bubbleImage = text(first + kTipBubble),
                       .capInsets = {point(first + kTipCapOrigin), engine::Size(point(first + kTipCapSize))},
                       .margin = point(first + kTipMargin),
                       .lineSpacing = decimal(first + kTipSpacing)});
        show(tip, kTipTag, centerOf(first + kTipArea), first + kTipEnter);
    }
};

// Asks for a tap on one area. The step ends when a touch is released there, or at a set frame
// without the player.
class TapStep : public AreaStep {
public:
    using AreaStep::AreaStep;

    void enter()
    {
        prepare(kThreshold);
        if (isYes(kDimShown)) {
            showDim(kOpacity);
            addHole(inWorld(kTarget), kHoleTag, kHoleImage, kHoleEnter);
        }
        showTip(kTip);
        show(createAnimation(kAnimation), kAnimationTag, centerOf(kTarget, point(kAnimationOffset)), kAnimationEnter);
    }

    void update()
    {
        if (!isAtFrame(kAutoFrame))
            return;
        if (isYes(kPassThrough))
            injectTap(insideCorner(inWorld(kTarget), kTopLeft));
        else
            complete();
    }

    bool touchBegan(Touch& touch)
    {
        if (refusesUntil(kLastDeafFrame, touch))
            return false;
        admit(isIn(kTarget, touch), isYes(kPassThrough));
        // Claims a touch beside the target as well, so that its end is still reported to this
        // step.
        return true;
    }

    void touchEnded(Touch& touch)
    {
        // `admit` stands first, so it is told of the release even when too few frames have run. A
        // release that comes too early completes nothing, and the player has to tap again.
        if (admit(isIn(kTarget, touch) && !isLocked(), isYes(kPassThrough)) && hasRun(kLeastFrames))
            complete();
    }

private:
    enum Field {
        kTarget,
        kDimShown,
        kOpacity,
        kHoleImage,
        kThreshold,
        kHoleEnter,
        kHoleExit,
        kAnimation,
        kAnimationOffset,
        kAnimationEnter,
        kAnimationExit,
        kLeastFrames,
        kAutoFrame,
        kTip,
        // The tip takes ten fields from position 13, so this one is at 23. A field added to
        // `TipField` moves it.
        kPassThrough = kTip + int(kTipFields),
    };
    // Fixed for all tap steps and checked as a touch begins, whereas `kLeastFrames` comes from the
    // data and is checked at its end.
    static constexpr int kLastDeafFrame = 60;
    static inline const Vec2 kTopLeft{-1, 1};

    void complete()
    {
        retire(kHoleTag, kHoleExit);
        retire(kTipTag, kTip + int(kTipExit));
        retire(kAnimationTag, kAnimationExit);
        advance();
    }
};

// Asks for a drag from one area to another. It can end as soon as the finger reaches the target,
// or wait for the release.
class DragStep : public AreaStep {
public:
    using AreaStep::AreaStep;

    void enter()
    {
        prepare(kThreshold);
        if (isYes(kDimShown)) {
            showDim(kOpacity);
            addHole(inWorld(kStart), kHoleTag, kStartImage, kStartEnter);
            addHole(inWorld(kTarget), kSecondHoleTag, kTargetImage, kTargetEnter);
        }
        showTip(kTip);
        const Vec2 from = centerOf(kStart, point(kAnimationOffset));
        show(createAnimation(kAnimation), kAnimationTag, from, kAnimationEnter);
        // Both ends get the same offset, so the animation keeps its place relative to the centre
        // of each area.
        if (isYes(kShuttles))
            shuttleAnimation(from, centerOf(kTarget, point(kAnimationOffset)), kShuttleSeconds);
    }

    bool touchBegan(Touch& touch)
    {
        // The second argument depends on a field in a tap step but is fixed here, as the drag has
        // to reach the control being moved.
        admit(hasRun(kLeastFrames) && isIn(kStart, touch), true);
        return true;
    }

    void touchMoved(Touch& touch)
    {
        // Set anew on every move, because a touch can begin before the least number of frames has
        // run and last beyond it: the early moves are swallowed and the later ones pass.
        layer().setSwallowTouches(!hasRun(kLeastFrames));
        if (!hasRun(kLeastFrames))
            return;
        // The way between the two areas counts as outside too.
        if (isYes(kLocksOutside) && !isIn(kStart, touch) && !isIn(kTarget, touch))
            lock();
        if (!isYes(kOnlyOnRelease) && isIn(kTarget, touch) && !isLocked()) {
            retireAll();
            // Locked before moving on, because the release is still to come and `touchEnded` would
            // otherwise advance a second time.
            lock();
            advance();
        }
    }

    void touchEnded(Touch&)
    {
        layer().setSwallowTouches(!hasRun(kLeastFrames));
        if (!hasRun(kLeastFrames))
            return;
        retireAll();
        if (!isLocked())
            advance();
    }

private:
    enum Field {
        kOnlyOnRelease,
        kLocksOutside,
        kStart,
        kTarget,
        kDimShown,
        kOpacity,
        kThreshold,
        kStartImage,
        kStartEnter,
        kStartExit,
        kTargetImage,
        kTargetEnter,
        kTargetExit,
        kAnimation,
        kShuttles,
        kShuttleSeconds,
        kAnimationOffset,
        kAnimationEnter,
        kAnimationExit,
        kLeastFrames,
        // Not read here, but it holds a place in the data: without it the tip would start at 20
        // instead of 21.
        kUnused,
        kTip,
    };

    void retireAll()
    {
        retire(kHoleTag, kStartExit);
        retire(kSecondHoleTag, kTargetExit);
        retire(kTipTag, kTip + int(kTipExit));
        retire(kAnimationTag, kAnimationExit);
    }
};

class WaitStep : public TeachStep {
public:
    using TeachStep::TeachStep;

    void enter()
    {
        block();
        runAction(findDim(), kEnterAction);
    }

    // The test is for equality, so the exit action starts once and not again on each frame while
    // it plays. A wait of 30 triggers at frame 30 alone.
    void update()
    {
        // A negative wait ends at the first update: the count starts at 0 and would never meet it, and the guide
        // would swallow every touch for ever.
        if (layer().getStepFrames() == std::max(integer(kFrames), 0))
            advanceAfterDimAction(kExitAction);
    }

private:
    enum Field { kFrames, kEnterAction, kExitAction };
};

// Plays one action on the dim layer and moves on after it, without waiting for the player.
class DimActionStep : public TeachStep {
public:
    using TeachStep::TeachStep;

    void enter()
    {
        block();
        advanceAfterDimAction(kAction);
    }

private:
    enum Field { kAction };
};

class CreateDimStep : public DimActionStep {
public:
    using DimActionStep::DimActionStep;

    void enter()
    {
        // Comes first because the inherited `enter` runs its action on the dim layer, which may
        // not exist yet.
        findOrAddDim();
        DimActionStep::enter();
    }
};

} // namespace

void registerUIDefaultTeachType()
{
    // The numbers are what step data refers to, so they have to stay as they are. Each is given
    // explicitly, and the order of these lines does not matter.
    TeachStep::registerAs<TapStep>(0);
    TeachStep::registerAs<DragStep>(1);
    TeachStep::registerAs<WaitStep>(2);
    TeachStep::registerAs<CreateDimStep>(4);
    TeachStep::registerAs<DimActionStep>(3);
}

} // namespace cc
