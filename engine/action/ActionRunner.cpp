/*
 * Keeps a flat list of running actions, in which each action knows its own slot. Removal only
 * blanks the slot, so actions can be stopped while `update` walks the list, and the gaps are
 * closed afterwards.
 */
#include "engine/action/ActionRunner.h"

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionRunner& ActionRunner::getInstance()
{
    static auto* instance = new ActionRunner;
    return *instance;
}

void ActionRunner::add(Action& action, Node& node)
{
    action._slot = _actions.size();
    _actions.push_back(&action);
    action.startWithTarget(&node);
}

void ActionRunner::remove(Action& action)
{
    _actions[std::exchange(action._slot, Action::kNoSlot)] = nullptr;
    action.stop();
}

void ActionRunner::update(float seconds)
{
    // Actions that a callback starts wait for the next frame.
    for (size_t i = 0, count = _actions.size(); i < count; ++i) {
        if (!_actions[i] || _actions[i]->getTarget()->isPaused())
            continue;
        // These references keep both objects alive when a callback in `step` removes the node or
        // stops the action.
        const RefPtr<Action> action = _actions[i];
        const RefPtr<Node> node = action->getTarget();
        action->step(seconds);
        if (action->isDone())
            node->stopAction(action);
    }

    if (std::erase(_actions, nullptr) == 0)
        return;
    // Closing a gap shifts what follows: with slot 1 of three gone, slot 2 becomes 1. `remove`
    // depends on the right number.
    for (size_t i = 0; i < _actions.size(); ++i)
        _actions[i]->_slot = i;
}

} // namespace engine
