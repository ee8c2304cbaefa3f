#pragma once

#include "board/model/BoardTypes.h"
#include "board/outside/Completion.h"
#include "engine/scene/Node.h"

/// A butterfly in flight. It lives for that one flight.
class TileButterfly : public engine::Node {
public:
    static TileButterfly* create(AnimalTypeConfig color);

    /// Swoops up and onto `target`, head first; then calls `done` and removes itself.
    void flyTo(engine::Vec2 target, Completion done);

    using Node::setPosition;
    void setPosition(engine::Vec2 position) override;
    void update(float seconds) override;

private:
    engine::Vec2 _previousPosition{0, 0};
};
