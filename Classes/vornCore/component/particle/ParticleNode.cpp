/*
 * Gives groups, layers and emitters their common start: a place, a group to belong to and a motion
 * path. setUp stores originPosition before it starts the path, because the path begins from that
 * point.
 */
#include "vornCore/component/particle/ParticleNode.h"

#include "engine/scene/drawn/ColorLayer.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"
#include "vornCore/component/particle/emitter/ExtendParticleSystem.h"

namespace cc {

ParticleNode::ParticleNode()
{
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void ParticleNode::setUp(const ParticleNodeEditorData& definition, ParticleGroup* group,
                         std::optional<engine::Vec2> position)
{
    setName(definition.name);
    setPosition(position.value_or(engine::Vec2(definition.x, definition.y)));
    setLocalZOrder(definition.zOrder);
    originPosition = {definition.x, definition.y, 0};
    eventParent = group;
    restartMotionPath(definition.pathName);
}

void ParticleNode::restartMotionPath(const std::string& name)
{
    // A path still running would go on moving the node along with the new one.
    stopActionByTag(kMotionPathActionTag);
    ExtendParticleDataManager::getInstance().runPathToNode(name, this);
}

void ParticleNode::addDebugSquare(engine::Color3B color, float side)
{
    const int opacity = ExtendParticleSystem::ParticleDebugShowOpacity;
    if (opacity <= 0)
        return;
    auto* square = engine::ColorLayer::create(engine::Color4B(color, opacity), side, side);
    // Shifting by half a side centres the square on the origin: a side of 10 spans -5 to 5.
    square->setPosition(-side / 2, -side / 2);
    addChild(square);
}

} // namespace cc
