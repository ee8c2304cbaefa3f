/*
 * Captures a system's place and axes, from which drawnPosition() works out how far older particles
 * lag behind. For other position types the axes stay zero, so particles move with the system.
 */
#include "engine/scene/particles/ParticleMath.h"

#include "engine/scene/Node.h"

namespace engine {

Vec4 displayedLevels(const Node& node)
{
    const Color3B color = node.getDisplayedColor();
    return {color.r, color.g, color.b, node.getDisplayedOpacity()};
}

ParticleSpace::ParticleSpace(const Node& system, ParticlePositionType type)
{
    if (type == ParticlePositionType::Relative) {
        _reference = system.getPosition();
        _xAxis = {1, 0};
        _yAxis = {0, 1};
    } else if (type == ParticlePositionType::Free) {
        const Mat4 world = system.getNodeToWorldTransform();
        _reference = Vec2(world[3]);
        // Inverts the world axes: at scale 2, a lag of 10 world units becomes 5. A flattened
        // system has no inverse.
        if (const float area = world[0].x * world[1].y - world[0].y * world[1].x; area != 0) {
            _xAxis = Vec2(world[1].y, -world[0].y) / area;
            _yAxis = Vec2(-world[1].x, world[0].x) / area;
        }
    }
}

} // namespace engine
