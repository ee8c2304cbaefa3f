/*
 * Keeps one list of listeners and, for an event, walks a sorted copy of it. A touch that begins is
 * offered down that order, and those who claim it are recorded with its finger; later phases go
 * straight to these claims. What the single-touch listeners leave over is gathered and sent on in
 * one call to the multi-touch ones. Since callbacks may change the list, the fingers or the nodes,
 * state is copied or looked up again around the calls.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace engine {
namespace {

using DrawOrder = std::unordered_map<const Node*, int>;

/// Numbers the nodes that `order` asks for, in the order of their drawing.
void numberNodes(Node& node, DrawOrder& order, int& next)
{
    node.sortChildren();
    const Node::Children& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        numberNodes(**child, order, next);
    // A node is drawn after its children of negative local order and before the rest, so its
    // number is taken between the two loops. Nodes without a listener are not in the map and use
    // up no number.
    if (const auto found = order.find(&node); found != order.end())
        found->second = ++next;
    for (; child != children.end(); ++child)
        numberNodes(**child, order, next);
}

/// Calls a copy, since a callback may replace itself.
template <class Callback, class... Arguments>
void notify(Callback callback, Arguments&&... arguments)
{
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}

} // namespace

// Shared by the list, the sorted copies and the claims of fingers, so setting `removed` once
// silences the listener in a dispatch that is already under way.
struct EventDispatcher::Entry {
    RefPtr<Listener> listener;
    WeakPtr<Node> node;
    bool hasNode = false;
    int priority = 0;
    bool removed = false;

    // `hasNode` tells a node that has died from one that was never given; both leave `node` null.
    bool isGone() const { return removed || (hasNode && !node); }
    bool hearsInput() const
    {
        return !isGone() && listener->isEnabled() && (!hasNode || (node->isRunning() && !node->isPaused()));
    }
};

EventDispatcher& EventDispatcher::getInstance()
{
    static auto* instance = new EventDispatcher;
    return *instance;
}

template <class Predicate>
void EventDispatcher::removeIf(Predicate matches)
{
    // Freeing a listener may free a node that removes listeners, so the list is put right first.
    Entries gone;
    std::erase_if(_entries, [&](const std::shared_ptr<Entry>& entry) {
        // Entries whose node has died are swept out along with the matches, whatever the predicate
        // says.
        entry->removed = entry->isGone() || matches(*entry);
        if (entry->removed)
            gone.push_back(entry);
        return entry->removed;
    });
}

void EventDispatcher::add(Listener* listener, Node* node, int priority)
{
    if (!listener)
        return;
    auto entry = std::make_shared<Entry>(Entry{listener, node, node != nullptr, priority});
    // The new entry already holds a reference, so dropping the old one cannot free the listener.
    // Adding a listener again thus moves it, and ends its claims on touches in progress.
    removeListener(listener);
    _entries.push_back(std::move(entry));
}

void EventDispatcher::addListener(Listener* listener, Node* node)
{
    if (node)
        add(listener, node, 0);
}

void EventDispatcher::addListenerWithPriority(Listener* listener, int priority)
{
    add(listener, nullptr, priority);
}

void EventDispatcher::removeListener(Listener* listener)
{
    removeIf([&](const Entry& entry) { return entry.listener == listener; });
}

void EventDispatcher::removeListenersOf(const Node* node)
{
    removeIf([&](const Entry& entry) { return entry.hasNode && entry.node == node; });
}

void EventDispatcher::removeAllListeners()
{
    _fingers.clear();
    removeIf([](const Entry&) { return true; });
}

EventDispatcher::Entries EventDispatcher::inOrder()
{
    // No entry has a null listener, as `add` refuses it, so this only sweeps out those whose node
    // has died.
    removeListener(nullptr);
    DrawOrder order;
    // Zero remains for nodes outside the running scene, which places them behind drawn nodes of
    // equal global order.
    for (const auto& entry : _entries)
        order[entry->node] = 0;
    int next = 0;
    if (Scene* scene = Director::getInstance().getRunningScene())
        numberNodes(*scene, order, next);

    Entries sorted = _entries;
    std::ranges::stable_sort(sorted, {}, [&](const std::shared_ptr<Entry>& entry) {
        const Node* node = entry->node;
        // Compared from left to right, smallest first. At equal priority, entries with a node
        // precede those without. The negated values put the front first: nodes numbered 1 and 2
        // become -1 and -2, so the one drawn later hears first.
        return std::tuple(entry->priority, !node, node ? -node->getGlobalZOrder() : 0, -order[node]);
    });
    return sorted;
}

/// Stops when `function` answers false.
template <class Kind, class Function>
void EventDispatcher::forEachHearing(Function function)
{
    // The list is a snapshot: listeners added meanwhile wait for the next event, while removed,
    // disabled or paused ones are caught by the check just before their turn.
    for (const auto& entry : inOrder()) {
        auto* listener = dynamic_cast<Kind*>(entry->listener.get());
        if (!listener || !entry->hearsInput())
            continue;
        // Holds the node until the callback returns, even if the callback drops the last other
        // reference to it.
        const RefPtr<Node> alive = entry->node.get();
        if (!function(*listener, entry))
            return;
    }
}

void EventDispatcher::dispatchTouches(TouchPhase phase, std::span<const TouchPoint> points)
{
    std::vector<Touch> left;
    for (const TouchPoint& point : points) {
        // A finger that comes down twice has lost its end somewhere.
        if (phase == TouchPhase::Began && _fingers.contains(point.id))
            dispatchTouches(TouchPhase::Cancelled, {&point, 1});
        if (phase == TouchPhase::Began)
            _fingers[point.id].touch = {point.id, point.location, point.location, point.location};

        const auto finger = _fingers.find(point.id);
        // Moves and ends of a finger that is not down, for instance after `cancelTouches`, are
        // dropped.
        if (finger == _fingers.end())
            continue;
        // A move from x = 10 to x = 14 leaves 10 as the previous location, hence a delta of 4.
        finger->second.touch.previousLocation = std::exchange(finger->second.touch.location, point.location);
        // Listeners get a copy, since a callback may erase the finger. It also confines `stopped`
        // to this one event.
        Touch touch = finger->second.touch;
        if (phase == TouchPhase::Began ? begin(touch) : follow(phase, touch))
            left.push_back(touch);
    }
    if (left.empty())
        return;

    // Indexed by TouchPhase, so the order must match that enumeration.
    static constexpr MultiTouchListener::Callback MultiTouchListener::*kByPhase[] = {
        &MultiTouchListener::onTouchesBegan, &MultiTouchListener::onTouchesMoved, &MultiTouchListener::onTouchesEnded,
        &MultiTouchListener::onTouchesCancelled};
    forEachHearing<MultiTouchListener>([&](MultiTouchListener& listener, const auto&) {
        notify(listener.*kByPhase[size_t(phase)], left);
        return true;
    });
}

bool EventDispatcher::begin(Touch& touch)
{
    bool passes = true;
    forEachHearing<TouchListener>([&](TouchListener& listener, const auto& entry) {
        // Copied, as the callback may replace itself while it runs.
        const auto began = listener.onTouchBegan;
        const bool claimed = began && began(touch);
        // Looked up only after the callback, which may have ended or cancelled this very touch. A
        // claim made then has no finger to be stored with, so it is closed at once with a cancel.
        const auto finger = _fingers.find(touch.id);
        const bool stillDown = finger != _fingers.end();
        if (claimed && stillDown)
            finger->second.claims.push_back(entry);
        else if (claimed && !entry->isGone())
            notify(listener.onTouchCancelled, touch);
        passes = stillDown && !touch.stopped && !(claimed && listener.isSwallowTouches());
        return passes;
    });
    return passes;
}

bool EventDispatcher::follow(TouchPhase phase, Touch& touch)
{
    // Copied before the erasure below. The finger goes before the callbacks run, so a callback
    // that cancels all touches does not end this one twice.
    const Entries claims = _fingers[touch.id].claims;
    if (phase != TouchPhase::Moved)
        _fingers.erase(touch.id);

    bool passes = true;
    for (const auto& entry : claims) {
        // If a callback cancels the finger during a move, the claimants have already been told,
        // and the rest of the move is moot.
        if (entry->isGone() || (phase == TouchPhase::Moved && !_fingers.contains(touch.id)))
            continue;
        const RefPtr<Node> alive = entry->node.get();
        auto& listener = static_cast<TouchListener&>(*entry->listener);
        // Should the first of two claimants stop the end of a touch, the second gets a cancel
        // instead. A missed move is simply skipped. Cancelling leaves `passes` true, so the
        // multi-touch listeners hear of it as well.
        if (passes && entry->hearsInput() && phase != TouchPhase::Cancelled) {
            notify(phase == TouchPhase::Moved ? listener.onTouchMoved : listener.onTouchEnded, touch);
            passes = !touch.stopped && !listener.isSwallowTouches();
        } else if (phase != TouchPhase::Moved) {
            // Whoever is denied the end of a touch must still let go of it.
            notify(listener.onTouchCancelled, touch);
        }
    }
    return passes;
}

void EventDispatcher::cancelTouches()
{
    // Collected first, because dispatching erases from `_fingers`.
    std::vector<TouchPoint> points;
    for (const auto& [id, finger] : _fingers)
        points.push_back({id, finger.touch.location});
    dispatchTouches(TouchPhase::Cancelled, points);
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed)
{
    forEachHearing<KeyListener>([&](KeyListener& listener, const auto&) {
        notify(pressed ? listener.onKeyPressed : listener.onKeyReleased, key);
        return true;
    });
}

void EventDispatcher::dispatchText(const std::string& text)
{
    forEachHearing<KeyListener>([&](KeyListener& listener, const auto&) {
        notify(listener.onText, text);
        return true;
    });
}

void EventDispatcher::dispatchCustomEvent(std::string_view name)
{
    for (const auto& entry : inOrder()) {
        const auto* listener = dynamic_cast<CustomListener*>(entry->listener.get());
        // Checks less than `hearsInput` does: listeners of paused nodes are called too.
        if (listener && listener->name == name && listener->isEnabled() && !entry->isGone())
            notify(listener->onEvent);
    }
}

} // namespace engine
