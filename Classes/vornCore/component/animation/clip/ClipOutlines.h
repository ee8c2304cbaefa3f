#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <map>

namespace engine {
class DrawNode;
class Node;
} // namespace engine

namespace cc {

class BaseAniPlayer;

/// The debugging outlines of a clip's collision box, attack box and custom zones, drawn by children of its player.
class ClipOutlines {
public:
    explicit ClipOutlines(BaseAniPlayer& player) : _player(player) {}

    /// With `renew`, the nodes are made afresh.
    void showBoxes(bool show, bool renew);
    void showZone(int id, bool show, const engine::Color4F& color);
    /// Brings back what was shown, after the player has lost its children.
    void renew();
    /// Outlines the player's current step.
    void redraw();

private:
    struct Zone {
        engine::RefPtr<engine::DrawNode> node;
        engine::Color4F color;
    };

    void replace(engine::RefPtr<engine::DrawNode>& node);

    BaseAniPlayer& _player;
    bool _showBoxes = false;
    engine::RefPtr<engine::DrawNode> _collisionBox;
    engine::RefPtr<engine::DrawNode> _attackBox;
    std::map<int, Zone> _zones;
};

} // namespace cc
