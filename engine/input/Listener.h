#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Something that the EventDispatcher calls. Any callback may be left empty.
class Listener : public Ref {
public:
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

private:
    bool _enabled = true;
};

/// Follows the touches that it claims, one at a time. Every claim ends with one call of ended or cancelled.
class TouchListener : public Listener {
public:
    static TouchListener* create() { return makeAutoreleased<TouchListener>(); }

    /// Called for every touch, wherever it is and even when the node is hidden. True claims it.
    std::function<bool(Touch&)> onTouchBegan;
    std::function<void(Touch&)> onTouchMoved;
    std::function<void(Touch&)> onTouchEnded;
    std::function<void(Touch&)> onTouchCancelled;

    /// Keeps claimed touches from later listeners. Read after each callback, so it may change during a touch.
    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }

private:
    bool _swallow = false;
};

/// Receives, together, all the touches of an event that no TouchListener swallowed.
class MultiTouchListener : public Listener {
public:
    using Callback = std::function<void(const std::vector<Touch>&)>;
    static MultiTouchListener* create() { return makeAutoreleased<MultiTouchListener>(); }

    Callback onTouchesBegan;
    Callback onTouchesMoved;
    Callback onTouchesEnded;
    Callback onTouchesCancelled;
};

enum class KeyCode { None = 0, Back = 6, Backspace, Enter, Delete, Left, Right, Home, End };

class KeyListener : public Listener {
public:
    static KeyListener* create() { return makeAutoreleased<KeyListener>(); }

    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
    /// Typed text, in UTF-8.
    std::function<void(const std::string&)> onText;
};

/// Sent when the GL context was lost and has been made anew.
inline constexpr const char* kRendererRecreatedEvent = "event_renderer_recreated";

/// Waits for the events of one name.
class CustomListener : public Listener {
public:
    static CustomListener* create(std::string name, std::function<void()> callback)
    {
        auto* listener = makeAutoreleased<CustomListener>();
        listener->name = std::move(name);
        listener->onEvent = std::move(callback);
        return listener;
    }

    std::string name;
    std::function<void()> onEvent;
};

} // namespace engine
