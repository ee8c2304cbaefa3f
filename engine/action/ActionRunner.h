#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

/// Steps the actions of all nodes once a frame, in the order of their starting. Used through Node::runAction.
class ActionRunner {
public:
    static ActionRunner& getInstance();

    void add(Action& action, Node& node);
    void remove(Action& action);
    void update(float seconds);

private:
    /// Owned by their nodes. A removed action leaves a null until the end of the next update.
    std::vector<Action*> _actions;
};

} // namespace engine
