/*
 * Scrolls an inner container inside a clip node. Moves pass through setInnerContainerPosition,
 * which also drives the bars and sends ContainerMoved. Touches come in through onTouch, or through
 * interceptTouch when they belong to a widget inside, and drag the content while samples are
 * recorded. On release handleReleaseLogic starts a fling, held in _glide, or a bounce, held in
 * _springVelocity. update advances these and _time, the clock of the samples. The callback may
 * move the container itself, in the midst of these methods.
 */
#include "engine/widget/ScrollView.h"

#include "engine/action/Ease.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {
namespace {

/// The share of a finger's movement that content beyond its end follows.
constexpr float kOvershootResistance = 0.5f;
/// A finger that has moved this far is scrolling, and no longer pressing the item under it.
constexpr float kTakeOverDistance = 20;
/// The last stretch of a drag, which gives a fling its speed.
constexpr double kVelocitySeconds = 0.1;
constexpr float kLeastFlingSpeed = 60;
constexpr float kMostFlingSpeed = 8000;
constexpr float kFlingSeconds = 2;
/// An attenuated scroll starts this many times as fast as its average.
constexpr float kAttenuatedStartFactor = 5;
/// Per second; a bounce is critically damped.
constexpr float kSpringRate = 14;
constexpr float kRestDistance = 0.5f;

} // namespace

ScrollView::ScrollView()
    : _clip(ScissorNode::create({})), _inner(Node::create()), _bars{makeRef<ScrollBar>(0), makeRef<ScrollBar>(1)}
{
    setAnchorPoint({0, 0});
    for (Node* node : {static_cast<Node*>(_clip), _inner.get()}) {
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
    }
    _clip->addChild(_inner);
    addChild(_clip);
    for (ScrollBar* bar : _bars)
        addChild(bar, 1);
    setTouchEnabled(true);
    scheduleUpdate();
}

void ScrollView::onSizeChanged()
{
    _clip->setClippingRegion({{0, 0}, getContentSize()});
    // Starts from the size once asked for, not the current one, so a view that grows and shrinks
    // again gives the container its old size back.
    setInnerContainerSize(_requestedInnerSize);
}

// In a view 100 high, a container of 300 at y -200 has its top at 100; grown to 400 it moves to
// -300, and the top stays at 100.
void ScrollView::setInnerContainerSize(Size size)
{
    _requestedInnerSize = size;
    const float top = getInnerContainerPosition().y + getInnerContainerSize().height;
    _inner->setContentSize(Size(glm::max(size.toVec2(), getContentSize().toVec2())));
    setInnerContainerPosition(limited({getInnerContainerPosition().x, top - getInnerContainerSize().height}));
}

void ScrollView::setInnerContainerPosition(Vec2 position)
{
    if (position == getInnerContainerPosition())
        return;
    _inner->setPosition(position);
    if (isScrollBarEnabled() && isRunning())
        for (ScrollBar* bar : _bars)
            bar->follow(getContentSize(), getInnerContainerSize(), position, _barMargin);
    notify(EventType::ContainerMoved);
}

void ScrollView::setScrollBarEnabled(bool enabled)
{
    for (ScrollBar* bar : _bars)
        bar->setVisible(enabled);
}

void ScrollView::notify(EventType event)
{
    // A copy is called, since the callback may replace _callback while it runs.
    if (const Callback callback = _callback)
        callback(this, event);
}

Vec2 ScrollView::flatten(Vec2 vector) const
{
    const bool both = _direction == Direction::Both;
    return vector * Vec2(both || _direction == Direction::Horizontal, both || _direction == Direction::Vertical);
}

Vec2 ScrollView::limited(Vec2 position) const
{
    return glm::clamp(position, leastPosition(), Vec2(0));
}

Vec2 ScrollView::atVerticalPercent(float percent) const
{
    // With a view 100 high and a container of 400, y runs from -300 at the top to 0 at the bottom,
    // so 25 percent gives -225.
    return {getInnerContainerPosition().x, leastPosition().y * (1 - percent / 100)};
}

Vec2 ScrollView::atHorizontalPercent(float percent) const
{
    return {leastPosition().x * percent / 100, getInnerContainerPosition().y};
}

// ---- Moving by itself

void ScrollView::jumpTo(Vec2 position)
{
    stopAutoScroll();
    setInnerContainerPosition(limited(position));
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated)
{
    startAutoScroll(atVerticalPercent(percent) - getInnerContainerPosition(), seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated)
{
    startAutoScroll(atHorizontalPercent(percent) - getInnerContainerPosition(), seconds, attenuated);
}

void ScrollView::startAutoScroll(Vec2 delta, float seconds, bool attenuated)
{
    const Vec2 start = getInnerContainerPosition();
    stopAutoScroll();
    _glide = {start, limited(start + flatten(delta)) - start, seconds, attenuated};
}

void ScrollView::startAttenuatingAutoScroll(Vec2 delta, Vec2 initialVelocity)
{
    // QuintOut starts at 5 times its average speed, so a duration of 5 * distance / speed lets the
    // content leave at the finger's speed: 400 units at 1000 per second take 2 seconds. The delta
    // is not limited to the range here, as stepGlide looks for the end.
    const float speed = std::max(glm::length(initialVelocity), kLeastFlingSpeed);
    const float seconds = std::min(kAttenuatedStartFactor * glm::length(delta) / speed, kFlingSeconds);
    stopAutoScroll();
    _glide = {getInnerContainerPosition(), flatten(delta), seconds, true, true};
}

// Sends no AutoScrollEnded; that comes only from a motion that runs its course.
void ScrollView::stopAutoScroll()
{
    _glide.reset();
    _springVelocity.reset();
}

void ScrollView::update(float seconds)
{
    _time += seconds;
    if (_glide)
        stepGlide(seconds);
    else if (_springVelocity)
        stepSpring(seconds);
}

void ScrollView::stepGlide(float seconds)
{
    _glide->elapsed += seconds;
    const Glide glide = *_glide;
    // A duration of 0 gives 1 at once and is never divided by.
    const float t = glide.elapsed < glide.seconds ? glide.elapsed / glide.seconds : 1;
    const Vec2 position = glide.start + glide.delta * (glide.attenuated ? applyEase(Ease::QuintOut, t) : t);
    const bool hitsEnd = glide.isFling && position != limited(position);

    if (hitsEnd && _bounce && seconds > 0) {
        // The spring takes over at the speed of this last step: 10 units in 0.02 seconds are 500
        // per second. Both fields are set before the move, because its callback may stop the
        // motion.
        _glide.reset();
        _springVelocity = (position - getInnerContainerPosition()) / seconds;
        setInnerContainerPosition(position);
    } else if (hitsEnd || t == 1) {
        finishAutoScrollAt(limited(position));
    } else {
        setInnerContainerPosition(position);
    }
}

// Solves the spring exactly for the step instead of adding up small forces, so a long frame cannot
// make it swing wider: with offset x, speed v and rate k, x becomes (x + (v + k x) t) e^(-k t).
void ScrollView::stepSpring(float seconds)
{
    const Vec2 rest = limited(getInnerContainerPosition());
    const Vec2 slope = *_springVelocity + kSpringRate * overshoot();
    const float decay = std::exp(-kSpringRate * seconds);
    const Vec2 offset = (overshoot() + slope * seconds) * decay;
    *_springVelocity = (*_springVelocity - kSpringRate * seconds * slope) * decay;

    if (glm::length(offset) < kRestDistance)
        finishAutoScrollAt(rest);
    else
        setInnerContainerPosition(rest + offset);
}

void ScrollView::finishAutoScrollAt(Vec2 position)
{
    // Clears the motion first, so a listener can start the next scroll from AutoScrollEnded.
    jumpTo(position);
    notify(EventType::AutoScrollEnded);
}

// ---- Under a finger

void ScrollView::onTouch(TouchPhase phase, const Touch& touch)
{
    if (phase == TouchPhase::Began && !_finger) {
        _finger = touch.id;
        stopAutoScroll();
        _samples.clear();
        sample(touch);
        notify(EventType::DragBegan);
    } else if (_finger == touch.id && phase == TouchPhase::Moved) {
        drag(touch);
    } else if (_finger == touch.id && phase != TouchPhase::Began) {
        _finger.reset();
        // Leaves only the sample taken next, so a cancelled drag has no speed and cannot fling,
        // though it still bounces back.
        if (phase == TouchPhase::Cancelled)
            _samples.clear();
        sample(touch);
        handleReleaseLogic(touch);
        notify(EventType::DragEnded);
    }
}

// Follows the touch as if it were its own. Ended answers false, as the finger is let go by then;
// Widget::follow remembers an earlier true. Only scrolling axes count: in a vertical view, 30
// sideways and 5 up take nothing over.
bool ScrollView::interceptTouch(TouchPhase phase, const Touch& touch)
{
    if (phase == TouchPhase::Began && !isTouchEnabled())
        return false;
    onTouch(phase, touch);
    return _finger == touch.id && glm::length(flatten(touch.location - touch.startLocation)) >= kTakeOverDistance;
}

void ScrollView::drag(const Touch& touch)
{
    sample(touch);
    Vec2 delta = flatten(convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previousLocation));
    // Judged before the move and for each axis by itself: beyond the end, a pull of 10 moves the
    // content by 5.
    for (const int axis : {0, 1})
        if (overshoot()[axis] != 0)
            delta[axis] *= kOvershootResistance;
    const Vec2 position = getInnerContainerPosition() + delta;
    setInnerContainerPosition(_bounce ? position : limited(position));
}

void ScrollView::sample(const Touch& touch)
{
    _samples.push_back({_time, convertToNodeSpace(touch.location)});
    // The sample just added is never too old, so the deque cannot run empty. A finger that rests
    // before it lets go loses its earlier samples, and so its speed.
    while (_samples.front().time < _time - kVelocitySeconds)
        _samples.pop_front();
}

Vec2 ScrollView::dragVelocity() const
{
    const float seconds = _samples.empty() ? 0 : float(_samples.back().time - _samples.front().time);
    if (seconds <= 0)
        return {};
    const Vec2 velocity = flatten(_samples.back().location - _samples.front().location) / seconds;
    return glm::clamp(velocity, -kMostFlingSpeed, kMostFlingSpeed);
}

void ScrollView::handleReleaseLogic(const Touch&)
{
    if (overshoot() != Vec2(0))
        _springVelocity = Vec2(0);
    else if (const Vec2 velocity = dragVelocity(); _inertia && glm::length(velocity) >= kLeastFlingSpeed)
        startAttenuatingAutoScroll(velocity * kFlingSeconds / kAttenuatedStartFactor, velocity);
}

} // namespace engine
