#pragma once

#include "engine/scene/drawn/ScissorNode.h"
#include "engine/widget/ScrollBar.h"
#include "engine/widget/Widget.h"

#include <array>
#include <deque>
#include <optional>

namespace engine {

/// Shows a part of a larger inner container, which a finger drags and flings. Anchored at its bottom left.
///
/// Content goes into `getInnerContainer()`. That node's position is its bottom left in the view, so it runs from
/// (view size - its size) to 0 on each axis.
class ScrollView : public Widget {
public:
    enum class Direction { None, Vertical, Horizontal, Both };
    enum class EventType {
        DragBegan,
        DragEnded,
        AutoScrollEnded,
        ContainerMoved = 9, ///< for whatever reason, and only when the position has really changed
    };
    using Callback = std::function<void(ScrollView*, EventType)>;

    static ScrollView* create() { return makeAutoreleased<ScrollView>(); }
    ScrollView();

    Node* getInnerContainer() const { return _inner; }
    /// Never less than the view's size. The container's top stays in place as far as it can.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return _inner->getContentSize(); }
    /// Not limited to the range.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const { return _inner->getPosition(); }
    /// Replaces the callback, which may move the container itself.
    void addEventListener(Callback callback) { _callback = std::move(callback); }

    /// Vertical at first.
    virtual void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    /// On at first.
    void setInertiaScrollEnabled(bool enabled) { _inertia = enabled; }
    bool isInertiaScrollEnabled() const { return _inertia; }
    /// Whether the content can be pulled past its ends, and springs back. Off at first.
    void setBounceEnabled(bool enabled) { _bounce = enabled; }
    bool isBounceEnabled() const { return _bounce; }
    void setClippingEnabled(bool enabled) { _clip->setClippingEnabled(enabled); }
    /// On at first.
    void setScrollBarEnabled(bool enabled);
    bool isScrollBarEnabled() const { return _bars[0]->isVisible(); }
    /// The bars' distance from the view's edge (x) and from its ends (y).
    void setScrollBarPositionFromCorner(Vec2 margin) { _barMargin = margin; }

    /// Percent 0 is the top or the left end.
    void jumpToPercentVertical(float percent) { jumpTo(atVerticalPercent(percent)); }
    void jumpToPercentHorizontal(float percent) { jumpTo(atHorizontalPercent(percent)); }
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    /// Ends any motion. The position is kept within the range.
    void jumpTo(Vec2 position);

    /// An attenuated scroll starts fast and slows down; any other keeps its speed. A touch interrupts both.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToTop(float seconds, bool attenuated) { scrollToPercentVertical(0, seconds, attenuated); }
    void scrollToBottom(float seconds, bool attenuated) { scrollToPercentVertical(100, seconds, attenuated); }
    /// Moves the container by `delta`, ending within the range.
    void startAutoScroll(Vec2 delta, float seconds, bool attenuated);
    void stopAutoScroll();
    /// Whether it moves by itself: in a scroll, a fling or a bounce.
    bool isAutoScrolling() const { return _glide || _springVelocity; }

    void update(float seconds) override;

protected:
    /// The finger has let go: bounces back or flings.
    virtual void handleReleaseLogic(const Touch& touch);
    /// A fling that would come to rest `delta` further on. It stops or bounces at an end.
    virtual void startAttenuatingAutoScroll(Vec2 delta, Vec2 initialVelocity);

    /// Without the axes that do not scroll.
    Vec2 flatten(Vec2 vector) const;
    /// The nearest position within the range.
    Vec2 limited(Vec2 position) const;

    void onTouch(TouchPhase phase, const Touch& touch) override;
    bool interceptTouch(TouchPhase phase, const Touch& touch) override;
    void onSizeChanged() override;
    bool clipsTouches() const override { return _clip->isClippingEnabled(); }

private:
    struct Glide {
        Vec2 start;
        Vec2 delta;
        float seconds;
        bool attenuated;
        bool isFling = false;
        float elapsed = 0;
    };

    struct DragSample {
        double time;
        Vec2 location;
    };

    Vec2 leastPosition() const { return getContentSize().toVec2() - getInnerContainerSize().toVec2(); }
    Vec2 overshoot() const { return getInnerContainerPosition() - limited(getInnerContainerPosition()); }
    Vec2 atVerticalPercent(float percent) const;
    Vec2 atHorizontalPercent(float percent) const;

    void drag(const Touch& touch);
    void sample(const Touch& touch);
    Vec2 dragVelocity() const;
    void stepGlide(float seconds);
    void stepSpring(float seconds);
    void finishAutoScrollAt(Vec2 position);
    void notify(EventType event);

    RefPtr<ScissorNode> _clip;
    RefPtr<Node> _inner;
    std::array<RefPtr<ScrollBar>, 2> _bars;
    Vec2 _barMargin{10, 20};
    Size _requestedInnerSize;
    Direction _direction = Direction::Vertical;
    bool _inertia = true;
    bool _bounce = false;
    Callback _callback;

    double _time = 0;
    std::optional<int> _finger;
    std::deque<DragSample> _samples;
    std::optional<Glide> _glide;
    std::optional<Vec2> _springVelocity; ///< Set while it bounces back.
};

} // namespace engine
