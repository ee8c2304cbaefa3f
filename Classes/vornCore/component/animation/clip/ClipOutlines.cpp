/*
 * Draws a player's boxes and zones as outlines, using draw nodes that are the player's children.
 * The show methods create or remove the nodes, and redraw fills them from the player's current
 * step. redraw relies on showBoxes having made both box nodes whenever _showBoxes is set.
 */
#include "vornCore/component/animation/clip/ClipOutlines.h"

#include "engine/scene/drawn/DrawNode.h"
#include "vornCore/component/animation/BaseAniPlayer.h"

namespace cc {

namespace {

constexpr float kLineWidth = 2;
constexpr int kZOrder = 1000;
constexpr engine::Color4F kCollisionColor{0, 1, 0, 1};
constexpr engine::Color4F kAttackColor{1, 0, 0, 1};

/// `box` is in the file's space, where y grows downwards.
void outline(engine::DrawNode& node, const engine::Rect& box, const engine::Color4F& color, bool mirrored)
{
    // Clearing comes before the test, so a step without this box does not keep the outline of the
    // previous one.
    node.clear();
    if (box == AnimationData::absentRect())
        return;
    // Mirroring swaps the edges: a box from x 10 to 30 becomes -30 to -10, so its left edge comes
    // from the old right one.
    const float left = mirrored ? -box.getMaxX() : box.getMinX();
    node.drawRect({left, -box.getMinY()}, {left + box.size.width, -box.getMaxY()}, color);
}

} // namespace

void ClipOutlines::replace(engine::RefPtr<engine::DrawNode>& node)
{
    if (node)
        node->removeFromParent();
    node = engine::DrawNode::create(kLineWidth);
    _player.addChild(node, kZOrder);
}

void ClipOutlines::showBoxes(bool show, bool renew)
{
    _showBoxes = show;
    for (auto* node : {&_collisionBox, &_attackBox}) {
        // A node without a parent was removed along with the player's children and has to be made
        // again to be seen.
        if (show && (renew || !*node || !(*node)->getParent()))
            replace(*node);
        if (*node)
            (*node)->setVisible(show);
    }
}

void ClipOutlines::showZone(int id, bool show, const engine::Color4F& color)
{
    if (show) {
        _zones[id].color = color;
        replace(_zones[id].node);
    } else if (const auto hidden = _zones.extract(id)) {
        hidden.mapped().node->removeFromParent();
    }
}

void ClipOutlines::renew()
{
    showBoxes(_showBoxes, true);
    for (auto& [id, zone] : _zones)
        replace(zone.node);
}

void ClipOutlines::redraw()
{
    // Zones depend on this switch too: their nodes exist once shown, but stay empty until the
    // boxes are on.
    if (!_showBoxes)
        return;

    const bool mirrored = _player.isFlippedX();
    outline(*_collisionBox, _player.getCollisionBox(), kCollisionColor, mirrored);
    outline(*_attackBox, _player.getAttackBox(), kAttackColor, mirrored);
    for (const auto& [id, zone] : _zones)
        outline(*zone.node, _player.getKeyFrameCustomZoneData(id), zone.color, mirrored);
}

} // namespace cc
