#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/particles/ParticleOptions.h"

#include <algorithm>
#include <cmath>

/// The particle model that every kind of particle system shares. It is inline since it runs for each particle.
namespace engine {

class Node;

/// The rate that makes `change` in the course of a life; none for a life of 0.
inline float ratePerSecond(float change, float life)
{
    return life > 0 ? change / life : 0;
}

/// Gravity, plus a push away from the origin and one anticlockwise around it.
inline Vec2 particleAcceleration(Vec2 position, Vec2 gravity, float radial, float tangential)
{
    if (radial == 0 && tangential == 0)
        return gravity;
    const float distance = std::sqrt(position.x * position.x + position.y * position.y);
    const Vec2 away = distance > 0 ? position / distance : Vec2();
    return gravity + away * radial + Vec2(-away.y, away.x) * tangential;
}

/// The clockwise rotation, in degrees, that turns the x axis to `direction`.
inline float rotationAlong(Vec2 direction)
{
    return -toDegrees(std::atan2(direction.y, direction.x));
}

inline Vec2 orbitPosition(float radians, float radius, float yCoordFlipped)
{
    return {-std::cos(radians) * radius, -std::sin(radians) * radius * yCoordFlipped};
}

/// Sets the corners of a rectangle turned clockwise about its centre.
inline void placeQuad(Quad& quad, Vec2 centre, Vec2 size, float degrees)
{
    const float radians = -toRadians(degrees);
    const Vec2 axis = degrees == 0 ? Vec2(1, 0) : Vec2(std::cos(radians), std::sin(radians));
    const Vec2 right = axis * (size.x / 2);
    const Vec2 up = Vec2(-axis.y, axis.x) * (size.y / 2);
    quad.topLeft.position = {centre - right + up, 0};
    quad.bottomLeft.position = {centre - right - up, 0};
    quad.topRight.position = {centre + right + up, 0};
    quad.bottomRight.position = {centre + right - up, 0};
}

inline void setQuadTexCoords(Quad& quad, const Rect& area)
{
    quad.topLeft.texCoords = {area.getMinX(), area.getMinY()};
    quad.bottomLeft.texCoords = {area.getMinX(), area.getMaxY()};
    quad.topRight.texCoords = {area.getMaxX(), area.getMinY()};
    quad.bottomRight.texCoords = {area.getMaxX(), area.getMaxY()};
}

/// Channels from 0 to 255, cut to bytes.
inline Color4B truncatedColor(Vec4 levels)
{
    const auto byte = [](float level) { return int(std::min(255.f, std::max(0.f, level))); };
    return {byte(levels.r), byte(levels.g), byte(levels.b), byte(levels.a)};
}

/// A node's displayed colour and opacity, each from 0 to 255.
Vec4 displayedLevels(const Node& node);

/// Where a system is now, in the terms of its position type, and so how far its older particles have been left behind.
class ParticleSpace {
public:
    ParticleSpace(const Node& system, ParticlePositionType type);

    /// What a particle remembers from its birth.
    Vec2 referencePoint() const { return _reference; }
    /// In the system's space.
    Vec2 drawnPosition(Vec2 position, Vec2 referenceAtBirth) const
    {
        const Vec2 lag = referenceAtBirth - _reference;
        return position + lag.x * _xAxis + lag.y * _yAxis;
    }

private:
    Vec2 _reference;
    Vec2 _xAxis; ///< the axes of the reference's space, as the system sees them
    Vec2 _yAxis;
};

} // namespace engine
