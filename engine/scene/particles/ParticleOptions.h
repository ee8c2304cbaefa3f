#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <bit>
#include <cstdint>

namespace engine {

/// The most particles that one system holds: their vertices must fit 16-bit indices.
inline constexpr int kMaxParticles = 65536 / 4;

/// Particles update after the nodes that may move their system.
inline constexpr int kParticleUpdatePriority = 1;

enum class ParticleMode : int8_t {
    Gravity, ///< particles fly under gravity and radial and tangential acceleration
    Radius,  ///< particles circle the origin; so does any other value
};

/// What becomes of living particles when their system moves.
enum class ParticlePositionType : int8_t {
    Free,     ///< they keep their place in the world
    Relative, ///< they keep their place in the system's parent
    Grouped,  ///< they move along; so does any other value
};

/// How particles start and change. Each `Var` is a random spread to either side; angles are in degrees.
struct ParticleOptions {
    /// An `endSize` or `endRadius` that keeps the start value.
    static constexpr float kKeepStart = -1;

    ParticleMode emitterMode = ParticleMode::Gravity;
    float duration = 0;
    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0;
    Vec2 zoneHalfExtents;
    float startSize = 0, startSizeVar = 0, endSize = 0, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    Vec4 startColor, startColorVar, endColor, endColorVar; ///< RGBA from 0 to 1
    float yCoordFlipped = 1;

    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    bool rotationIsDir = false;

    float startRadius = 0, startRadiusVar = 0, endRadius = 0, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;
    bool radiusRotationIsDir = false;
};

/// The cheap generator behind the spreads of one emission.
class ParticleRandom {
public:
    explicit ParticleRandom(uint32_t seed) : _seed(seed) {}

    /// In [-1, 1).
    float next()
    {
        _seed = _seed * 134775813 + 1;
        return std::bit_cast<float>((_seed & 0x7fff) << 8 | 0x40000000) - 3; // the bits make a float in [2, 4)
    }
    float around(float base, float spread) { return base + spread * next(); }

private:
    uint32_t _seed;
};

} // namespace engine
