#pragma once

#include "engine/input/Listener.h"

#include <map>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

class Node;

/// Routes events to listeners: negative priorities first, then nodes from the front of the picture to the back, then
/// the other priorities. Listeners may be added and removed, and touches injected, from inside a callback.
class EventDispatcher {
public:
    static EventDispatcher& getInstance();

    /// The listener goes with the node, and hears input only while that is running and not paused.
    void addListener(Listener* listener, Node* node);
    /// The listener stays until it is removed. Lower priorities hear first.
    void addListenerWithPriority(Listener* listener, int priority);
    /// A removed listener hears nothing more, not even the end of a touch that it claimed.
    void removeListener(Listener* listener);
    void removeListenersOf(const Node* node);
    /// For a host that starts over in the same process, once the director has shut down; also the listeners of nodes
    /// that live on go.
    void removeAllListeners();

    /// Points are in design units; hosts go through View::handleTouches.
    void dispatchTouches(TouchPhase phase, std::span<const TouchPoint> points);
    /// Cancels every touch in progress.
    void cancelTouches();
    void dispatchKey(KeyCode key, bool pressed);
    void dispatchText(const std::string& text);
    /// Reaches the listeners of nodes outside the running scene too.
    void dispatchCustomEvent(std::string_view name);

private:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;
    struct Finger {
        Touch touch;
        Entries claims;
    };

    void add(Listener* listener, Node* node, int priority);
    template <class Predicate>
    void removeIf(Predicate matches);
    Entries inOrder();
    template <class Kind, class Function>
    void forEachHearing(Function function);

    /// Each answers whether the touch is left for the multi-touch listeners.
    bool begin(Touch& touch);
    bool follow(TouchPhase phase, Touch& touch);

    Entries _entries;
    std::map<int, Finger> _fingers;
};

} // namespace engine
