#pragma once

#include "engine/input/EventDispatcher.h"

namespace cc {

/// How a button or a joystick listens: by claiming a touch, or to all the touches that nobody swallowed, so that
/// several controls can be held at once.
enum class TouchMode { OneByOne, AllAtOnce };

/// Adds a listener that passes all touches to the control's `onTouches...` operations.
template <class Control>
engine::Listener* listenToAllTouches(Control* control)
{
    engine::MultiTouchListener* listener = engine::MultiTouchListener::create();
    listener->onTouchesBegan = std::bind_front(&Control::onTouchesBegan, control);
    listener->onTouchesMoved = std::bind_front(&Control::onTouchesMoved, control);
    listener->onTouchesEnded = std::bind_front(&Control::onTouchesEnded, control);
    listener->onTouchesCancelled = std::bind_front(&Control::onTouchesCancel, control);
    engine::EventDispatcher::getInstance().addListener(listener, control);
    return listener;
}

/// Makes a listener call the control's `onTouch...` operations.
template <class Control>
engine::Listener* bindTouches(engine::TouchListener& listener, Control* control)
{
    listener.onTouchBegan = std::bind_front(&Control::onTouchBegan, control);
    listener.onTouchMoved = std::bind_front(&Control::onTouchMoved, control);
    listener.onTouchEnded = std::bind_front(&Control::onTouchEnded, control);
    listener.onTouchCancelled = std::bind_front(&Control::onTouchCancel, control);
    return &listener;
}

using Touches = std::vector<engine::Touch>;
constexpr int kNoTouch = -1;

inline const engine::Touch* findTouch(const Touches& touches, int id)
{
    for (const engine::Touch& touch : touches)
        if (touch.id == id)
            return &touch;
    return nullptr;
}

} // namespace cc
