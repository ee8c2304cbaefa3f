// A node's place in the tree, and its life in a scene.
#include "engine/scene/Node.h"

#include "engine/action/Action.h"
#include "engine/action/ActionRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {

int liveCount = 0;
// Shared by all trees and raised on an arrival or a change of z, so no two arrivals are equal and
// siblings of the same z have a definite order.
uint64_t lastArrival = 0;

/// Callbacks may add and remove children, so this walks a copy and skips those that have left.
template <class Function>
void forEachChild(Node& parent, Function function)
{
    // The copy holds a reference to each child, so one that is removed during the walk can still
    // be asked for its parent.
    for (const RefPtr<Node>& child : Node::Children(parent.getChildren())) {
        if (child->getParent() == &parent)
            function(*child);
    }
}

} // namespace

struct Node::Callbacks {
    std::function<void()> enter, enterFinished, exit;
};

Node* Node::create()
{
    return makeAutoreleased<Node>();
}

Node::Node()
{
    ++liveCount;
}

// Children may outlive this node through other references. Their parent pointers own nothing, so
// they are cleared here rather than left dangling.
Node::~Node()
{
    --liveCount;
    stopAllActions();
    if (_usesScheduler)
        Scheduler::getInstance().unscheduleAll(this);
    for (const RefPtr<Node>& child : _children)
        child->_parent = nullptr;
}

int Node::getLiveCount()
{
    return liveCount;
}

void Node::addChild(Node* child, int z, int tag)
{
    if (!child || child == this)
        return;
    // This covers the same parent too: the child leaves and arrives again, behind none of its
    // equals. Without cleanup its actions and timers survive, and the autorelease in `detach`
    // keeps it alive until it is stored below.
    if (child->_parent)
        child->_parent->removeChild(child, false);

    child->_parent = this;
    child->_localZ = z;
    child->_tag = tag;
    child->_arrival = ++lastArrival;
    // The newcomer has the highest arrival, so only a greater z at the end of the list breaks the
    // order. After children at z 0 and 5, adding 5 keeps it sorted, while adding 3 marks it for
    // sorting.
    _orderDirty = _orderDirty || (!_children.empty() && _children.back()->_localZ > z);
    _children.emplace_back(child);
    child->refreshDisplayedColor();

    if (_running)
        child->onEnter();
    // While this node is still entering, `_enterFinished` is false and its own `onEnterFinished`
    // reaches the child later. The last test avoids a second call when the child has finished
    // already.
    if (_enterFinished && child->_running && !child->_enterFinished)
        child->onEnterFinished();
}

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->_localZ, child->_tag);
}

void Node::addChild(Node* child, int z)
{
    if (child)
        addChild(child, z, child->_tag);
}

void Node::addChild(Node* child, int z, std::string name)
{
    if (child)
        child->setName(std::move(name));
    addChild(child, z);
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (child && child->_parent == this)
        detach(*child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    forEachChild(*this, [&](Node& child) { detach(child, cleanup); });
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (_parent)
        _parent->removeChild(this, cleanup);
}

void Node::detach(Node& child, bool cleanup)
{
    // The list may hold the last reference. This pair keeps the child alive until the release pool
    // is drained, so it can be removed from within its own callbacks.
    child.retain();
    child.autorelease();
    // `_exiting` stops a second `onExit` when the child's exit code removes the child again. That
    // inner call skips this block and takes the child out of the tree; the outer one then finds
    // the parent changed and returns.
    if (child._running && !std::exchange(child._exiting, true)) {
        child.onExit();
        child._exiting = false;
    }
    // Its exit callbacks may have removed it already.
    if (child._parent != this)
        return;
    if (cleanup)
        child.cleanup();
    child._parent = nullptr;
    std::erase(_children, &child);
}

Node* Node::getChildByTag(int tag) const
{
    // With duplicate tags, the first child in the current order of the list wins, so a sort can
    // change the answer.
    const auto found = std::ranges::find(_children, tag, [](Node* child) { return child->_tag; });
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const
{
    const auto found = std::ranges::find_if(_children, [&](Node* child) { return child->_name == name; });
    return found == _children.end() ? nullptr : found->get();
}

Scene* Node::getScene()
{
    return _parent ? _parent->getScene() : dynamic_cast<Scene*>(this);
}

void Node::sortChildren()
{
    // Pairs compare by z, then by arrival: (0, 7), (-1, 9), (0, 3) become (-1, 9), (0, 3), (0, 7).
    // Since arrivals differ, an unstable sort is enough.
    if (std::exchange(_orderDirty, false))
        std::ranges::sort(_children, {}, [](Node* child) { return std::pair(child->_localZ, child->_arrival); });
}

void Node::setLocalZOrder(int z)
{
    // Setting the same z keeps the place among the siblings. Without a parent only the number is
    // stored, as `addChild` gives a new arrival anyway.
    if (std::exchange(_localZ, z) == z || !_parent)
        return;
    _arrival = ++lastArrival;
    _parent->_orderDirty = true;
}

void Node::onEnter()
{
    // Running from here on: a child that a callback adds enters at once.
    _running = true;
    // Comes before the callback, so a callback that pauses the node leaves it paused. Nodes start
    // out paused, which holds timers scheduled earlier until this point.
    resume();
    call(&Callbacks::enter);
    // A child's entry may take this node out of the scene, and the remaining children must then
    // stay outside. Children that a callback added have entered already and are skipped.
    forEachChild(*this, [this](Node& child) {
        if (_running && !child._running)
            child.onEnter();
    });
}

// The flag is set first, so that a running child added by a callback is finished at once by
// `addChild`. The node's own callback comes last and finds the children it had finished.
void Node::onEnterFinished()
{
    _enterFinished = true;
    forEachChild(*this, [](Node& child) {
        if (child._running && !child._enterFinished)
            child.onEnterFinished();
    });
    call(&Callbacks::enterFinished);
}

void Node::onExit()
{
    // Cleared before the callback, so that a child added while this node exits does not enter.
    _running = _enterFinished = false;
    pause();
    call(&Callbacks::exit);
    forEachChild(*this, [](Node& child) {
        // An override of `onExit` runs before its base, and may remove its own node or one above it.
        if (child._running && !std::exchange(child._exiting, true)) {
            child.onExit();
            child._exiting = false;
        }
    });
}

void Node::cleanup()
{
    stopAllActions();
    if (_usesScheduler)
        Scheduler::getInstance().unscheduleAll(this);
    forEachChild(*this, [](Node& child) { child.cleanup(); });
}

// Made on first use, so a node without callbacks carries just a null pointer.
Node::Callbacks& Node::callbacks()
{
    if (!_callbacks)
        _callbacks = std::make_unique<Callbacks>();
    return *_callbacks;
}

void Node::call(std::function<void()> Callbacks::*which)
{
    // A copy, since the callback may replace itself.
    if (const auto callback = _callbacks ? (*_callbacks).*which : nullptr)
        callback();
}

void Node::setOnEnterCallback(std::function<void()> callback)
{
    callbacks().enter = std::move(callback);
}

void Node::setOnEnterFinishedCallback(std::function<void()> callback)
{
    callbacks().enterFinished = std::move(callback);
}

void Node::setOnExitCallback(std::function<void()> callback)
{
    callbacks().exit = std::move(callback);
}

void Node::update(float) {}

void Node::scheduleUpdate(int priority)
{
    Scheduler::getInstance().scheduleUpdate(this, guarded(this, [this](float seconds) { update(seconds); }), priority);
    noteScheduled();
}

void Node::unscheduleUpdate()
{
    Scheduler::getInstance().unscheduleUpdate(this);
}

void Node::schedule(std::string key, float interval, std::function<void(float)> callback)
{
    Scheduler::getInstance().schedule(this, std::move(key), interval, guarded(this, std::move(callback)));
    noteScheduled();
}

void Node::scheduleOnce(std::string key, float delay, std::function<void(float)> callback)
{
    Scheduler::getInstance().scheduleOnce(this, std::move(key), delay, guarded(this, std::move(callback)));
    noteScheduled();
}

void Node::unschedule(std::string_view key)
{
    Scheduler::getInstance().unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const
{
    return Scheduler::getInstance().isScheduled(this, key);
}

// Applies the node's present pause state to what was just scheduled; otherwise a timer started
// outside a scene would not be held. The flag also lets nodes that never scheduled anything skip
// the scheduler in `cleanup` and the destructor.
void Node::noteScheduled()
{
    _usesScheduler = true;
    setPaused(_paused);
}

void Node::setPaused(bool paused)
{
    _paused = paused;
    if (_usesScheduler)
        Scheduler::getInstance().setPaused(this, paused);
}

// The result may be a clone, so a caller that wants to stop the run later must keep the returned
// pointer and not the one it passed in.
Action* Node::runAction(Action* action)
{
    if (!action)
        return nullptr;
    // One action cannot keep the progress of two runs.
    if (action->isScheduled())
        action = action->clone();
    _actions.emplace_back(action);
    ActionRunner::getInstance().add(*action, *this);
    return action;
}

void Node::stopAction(Action* action)
{
    // The list may hold the last reference, and the action is still needed after the erase. An
    // action that is not in this node's list, or null, changes nothing.
    const RefPtr<Action> kept = action;
    if (std::erase(_actions, action) > 0)
        ActionRunner::getInstance().remove(*action);
}

void Node::stopAllActionsByTag(int tag)
{
    // Searches afresh each time because stopping changes the list. It ends because each pass
    // removes the action it found.
    while (Action* action = getActionByTag(tag))
        stopAction(action);
}

void Node::stopAllActions()
{
    // The list is emptied before the loop, which walks the old contents, so a change to `_actions`
    // during a removal cannot disturb it.
    for (const RefPtr<Action>& action : std::exchange(_actions, {}))
        ActionRunner::getInstance().remove(*action);
}

Action* Node::getActionByTag(int tag) const
{
    const auto found = std::ranges::find(_actions, tag, [](Action* action) { return action->getTag(); });
    return found == _actions.end() ? nullptr : found->get();
}

} // namespace engine
