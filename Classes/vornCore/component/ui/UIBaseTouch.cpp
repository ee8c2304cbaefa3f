// What the controls share in their handling of touches.
#include "vornCore/component/ui/UIBase.h"

#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/drawn/ScissorNode.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/ui/UIManager.h"

#include <cmath>

namespace cc {
namespace {

constexpr int kTouchHideLayerZ = 100000;
constexpr int kFirstFinger = 0;
/// A control that has moved this far since its press is being scrolled, not tapped.
constexpr float kScrollDistance = 20;

engine::TouchListener* addTouchListener(engine::Node* node, bool swallow)
{
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(swallow);
    engine::EventDispatcher::getInstance().addListener(listener, node);
    return listener;
}

/// Whether a list or a scroll view around the node hides that point.
bool isClippedAway(const engine::Node& node, engine::Vec2 worldPoint)
{
    // Goes through all ancestors, since a point inside an inner list may still lie outside an
    // outer one. The node's own clipping does not count.
    for (const engine::Node* above = node.getParent(); above; above = above->getParent()) {
        const auto* clip = dynamic_cast<const engine::ScissorNode*>(above);
        if (clip && clip->isClippingEnabled() &&
            !clip->getClippingRegion().containsPoint(clip->convertToNodeSpace(worldPoint)))
            return true;
    }
    return false;
}

} // namespace

// Nothing is timed here: the threshold is only kept for the control, which has to measure the
// press and fire the event.
void UIBase::setTouchAndHoldCallback(Callback callback, float seconds)
{
    callbackFor(TouchEvent::Hold) = std::move(callback);
    _holdThreshold = seconds;
}

void UIBase::fire(TouchEvent event)
{
    if (const Callback copy = callbackFor(event)) // it may replace itself
        copy(this);
}

engine::TouchListener& UIBase::listenToTouches(bool swallow)
{
    _touchListener = addTouchListener(this, swallow);
    return *_touchListener;
}

void UIBase::setSwallowTouches(bool swallow)
{
    // Before a listener exists this has no effect and is not remembered for later.
    if (_touchListener)
        _touchListener->setSwallowTouches(swallow);
}

void UIBase::listenAsTouchArea(AreaTouchMode mode, int outsideAction, OutsideActionStart start)
{
    const bool isModal = mode == AreaTouchMode::Modal;
    // Without a touch mode no listener is made, so the box neither claims nor swallows touches.
    if (!isModal && mode != AreaTouchMode::Inside)
        return;

    engine::TouchListener& listener = listenToTouches(true);
    // The mode and the action are captured by value, because the callbacks run long after this
    // call has returned.
    listener.onTouchBegan = [=, this](engine::Touch& touch) {
        // A modal box claims touches anywhere, even while fully transparent. The other mode needs
        // some opacity and a touch inside.
        const bool claims =
            isVisibleInTree() && getEnableUserTouch() && (isModal || (getOpacity() != 0 && contains(touch)));
        if (claims)
            fire(TouchEvent::Enter);
        return claims;
    };
    listener.onTouchEnded = [=, this](engine::Touch& touch) {
        // A modal box fires End for a release outside too, and does so before the outside action
        // starts. In the other mode a release outside does nothing.
        if (isModal || contains(touch))
            fire(TouchEvent::End);
        if (!isModal || contains(touch))
            return;
        GameActionLibrary& actions = GameActionLibrary::getInstance();
        // The library applies the action to the node in the first case. In the second the bare
        // action is fetched and run from the box's present state, and nothing happens if there is
        // none.
        if (start == OutsideActionStart::FromFile)
            actions.runActionByNode(this, outsideAction);
        else if (engine::Action* action = actions.getGameActionBy(outsideAction))
            runAction(action);
    };
}

void UIBase::setTouchEnable(bool enable)
{
    if (enable)
        return releaseTouchHideLayer();
    // A second layer would overwrite the only pointer to the first, which could then not be
    // removed by switching touches on again.
    if (_touchHideLayer)
        return;

    _touchHideLayer = Node::create();
    _touchHideLayer->setContentSize(getContentSize());
    Node::addChild(_touchHideLayer, kTouchHideLayerZ, kNoTag); // not into a subclass's inner container
    // There is no position test: a touch that gets here is claimed and stopped wherever it lies,
    // so the layer's size does not limit what it blocks.
    addTouchListener(_touchHideLayer, true)->onTouchBegan = [](engine::Touch& touch) {
        touch.stopPropagation();
        return true;
    };
}

void UIBase::releaseTouchHideLayer()
{
    // The pointer is cleared at once, so `isTouchEnable` is true immediately and a new layer may
    // be made. The old one is removed by a posted task and can still claim touches until that has
    // run.
    if (engine::Node* layer = std::exchange(_touchHideLayer, nullptr))
        engine::post(layer, [layer] { layer->removeFromParent(); });
}

engine::Rect UIBase::getTouchRectInWorldTransform() const
{
    return {getWorldOrigin() + _touchRect.origin, _touchRect.size};
}

bool UIBase::contains(const engine::Touch& touch) const
{
    return getTouchRectInWorldTransform().containsPoint(touch.location) && !isClippedAway(*this, touch.location);
}

bool UIBase::acceptsTouches() const
{
    return isVisibleInTree() && isTouchEnable() && getEnableUserTouch();
}

bool UIBase::acceptsPress(const engine::Touch& touch) const
{
    // Looks for the tags that `startAction` passes on, so a control cannot be pressed while it is
    // still moving in or out.
    const bool isComingOrGoing = getActionByTag(kEnterActionTag) || getActionByTag(kOutActionTag);
    return acceptsTouches() && touch.id == kFirstFinger && !isComingOrGoing && contains(touch);
}

bool UIBase::isTap(const engine::Touch& touch, engine::Vec2 pressPosition) const
{
    // Measures how far the control moved, not the finger, so `pressPosition` has to be the
    // control's world origin at the time of the press. Each axis is tested alone: a shift of (19,
    // 19) still counts as a tap, (0, 20) does not.
    const engine::Vec2 moved = getWorldOrigin() - pressPosition;
    const bool stayed = std::abs(moved.x) < kScrollDistance && std::abs(moved.y) < kScrollDistance;
    // Ignoring the scroll check waives only the movement test; the release still has to be inside.
    return (stayed || UIManager::getInstance().isIgnoreScrollCheck()) && contains(touch);
}

} // namespace cc
