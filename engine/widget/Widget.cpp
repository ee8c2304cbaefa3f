/*
 * Passes touches from its listener to the widgets above, to the widget itself and to the touch
 * callback. onTouchBegan picks the finger, after which follow handles each phase: a widget above
 * may take the touch over through interceptTouch, the widget's own onTouch runs, and the callback
 * gets the outcome. Pictures for derived widgets are looked up here too.
 */
#include "engine/widget/Widget.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Widget::Widget() : _listener(makeRef<TouchListener>())
{
    setAnchorPoint({.5f, .5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    _listener->onTouchBegan = [this](Touch& touch) {
        if (_following || !isVisibleInTree() || !hitTest(touch.location) || !isReachableAt(touch.location))
            return false;
        _takenOver = false;
        follow(TouchPhase::Began, touch);
        return true;
    };
    _listener->onTouchMoved = [this](Touch& touch) { follow(TouchPhase::Moved, touch); };
    _listener->onTouchEnded = [this](Touch& touch) { follow(TouchPhase::Ended, touch); };
    _listener->onTouchCancelled = [this](Touch& touch) { follow(TouchPhase::Cancelled, touch); };
    setSwallowTouches(true);
    setTouchEnabled(false);
    EventDispatcher::getInstance().addListener(_listener, this);
}

Widget* Widget::getWidgetParent() const
{
    for (Node* node = getParent(); node; node = node->getParent())
        if (auto* widget = dynamic_cast<Widget*>(node))
            return widget;
    return nullptr;
}

bool Widget::isReachableAt(Vec2 worldPoint) const
{
    const Widget* parent = getWidgetParent();
    // Clipping is checked at each level, so an item scrolled out of view cannot be touched even
    // though its own rectangle is hit.
    return _enabled && (!clipsTouches() || hitTest(worldPoint)) && (!parent || parent->isReachableAt(worldPoint));
}

// The qualified call asks only the widgets above; through its own override, a ScrollView would
// handle its own touch twice. A takeover lasts until the next Began, so moving the finger back
// does not restore the press.
void Widget::follow(TouchPhase phase, const Touch& touch)
{
    _following = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    // A touch that is not swallowed reaches the widgets above by itself.
    if (isSwallowTouches() && Widget::interceptTouch(phase, touch))
        _takenOver = true;
    onTouch(phase, touch);

    // Only the callback sees the changed phase; onTouch has been given the real one.
    const bool abandoned = phase == TouchPhase::Ended && (_takenOver || !hitTest(touch.location));
    if (const TouchCallback callback = _touchCallback)
        callback(this, abandoned ? TouchPhase::Cancelled : phase);
}

bool Widget::interceptTouch(TouchPhase phase, const Touch& touch)
{
    Widget* parent = getWidgetParent();
    return parent && parent->interceptTouch(phase, touch);
}

void Widget::setContentSize(Size size)
{
    Node::setContentSize(size);
    onSizeChanged();
}

SpriteFrame* Widget::findPicture(const std::string& name, PictureSource source)
{
    if (name.empty())
        return nullptr;
    if (source == PictureSource::SheetFrame)
        return SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    Texture2D* texture = TextureCache::getInstance().addImage(name);
    return texture ? SpriteFrame::create(texture, {{0, 0}, texture->getContentSize()}) : nullptr;
}

} // namespace engine
