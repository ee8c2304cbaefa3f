#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

/// Moves a node along a path from where it starts. Whatever else moves the node meanwhile shifts the path with it.
class PathMove : public IntervalAction {
public:
    using IntervalAction::IntervalAction;

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    virtual Vec2 offsetAt(float t) const = 0;

private:
    Vec2 _origin;
    Vec2 _lastPlaced;
};

} // namespace engine
