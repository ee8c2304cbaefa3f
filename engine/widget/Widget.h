#pragma once

#include "engine/input/Listener.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

/// A rectangle that can take touches, anchored at its centre. Colour and opacity cascade.
///
/// A widget follows one finger at a time, and tells the widgets above it, so that a scroll view scrolls under a
/// finger that came down on one of its items.
class Widget : public Node {
public:
    /// What the name of a picture stands for.
    enum class PictureSource { File, SheetFrame };
    using TouchCallback = std::function<void(Widget*, TouchPhase)>;

    static Widget* create() { return makeAutoreleased<Widget>(); }
    Widget();

    /// Whether it listens at all; off at first.
    void setTouchEnabled(bool enabled) { _listener->setEnabled(enabled); }
    bool isTouchEnabled() const { return _listener->isEnabled(); }
    /// While off, neither it nor the widgets inside it take a new touch.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    /// On at first.
    void setSwallowTouches(bool swallow) { _listener->setSwallowTouches(swallow); }
    bool isSwallowTouches() const { return _listener->isSwallowTouches(); }

    /// A touch that ends outside, or that a scroll view took over, is reported as cancelled.
    void addTouchEventListener(TouchCallback callback) { _touchCallback = std::move(callback); }

    void setContentSize(Size size) override;
    Widget* getWidgetParent() const;
    /// False where it, or a widget above it, is disabled or clipped away.
    bool isReachableAt(Vec2 worldPoint) const;

protected:
    /// Null, and reported, when there is no such picture. An empty name is not reported.
    static SpriteFrame* findPicture(const std::string& name, PictureSource source);

    /// A touch of its own.
    virtual void onTouch(TouchPhase, const Touch&) {}
    /// A touch of a widget inside it. True takes the touch over; the default leaves it to the widget above.
    virtual bool interceptTouch(TouchPhase phase, const Touch& touch);
    virtual void onSizeChanged() {}
    virtual bool hitTest(Vec2 worldPoint) const { return containsWorldPoint(worldPoint); }
    /// Whether widgets inside it can be touched only within its bounds.
    virtual bool clipsTouches() const { return false; }

private:
    void follow(TouchPhase phase, const Touch& touch);

    RefPtr<TouchListener> _listener;
    TouchCallback _touchCallback;
    bool _enabled = true;
    bool _following = false;
    bool _takenOver = false;
};

} // namespace engine
