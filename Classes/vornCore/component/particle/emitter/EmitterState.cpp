/*
 * Carries the living particles through one time step. The emitter's mode picks the mover, either a
 * velocity under acceleration or an angle and radius around the origin, and colour, size and
 * rotation then change by their rates. Only slots below the particle count are touched. The
 * emitter's clock must be set beforehand, because gravity and the acceleration scales are read at
 * it.
 */
#include "vornCore/component/particle/emitter/EmitterState.h"

#include "engine/scene/particles/ParticleMath.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace cc {
namespace {

using engine::Vec2;
using enum TimeLineType;
using Floats = ExtendParticleBuffers::Floats;

Vec2 turnedClockwise(Vec2 velocity, float degrees)
{
    // Headings count clockwise from up, so 90 is taken off to count from the x axis, and the sine
    // is negated to match. A velocity of (0, 5) turned by 90 becomes about (5, 0), with its length
    // kept.
    const float angle = engine::toRadians(degrees + roughHeading(velocity) - 90);
    return glm::length(velocity) * Vec2(std::cos(angle), -std::sin(angle));
}

void moveTo(ExtendParticleBuffers& p, int i, Vec2 position)
{
    // The exchange hands back the old coordinate, so the previous place is the one before this
    // step.
    p.prevX[i] = std::exchange(p.posX[i], position.x);
    p.prevY[i] = std::exchange(p.posY[i], position.y);
}

void flyUnderGravity(EmitterState& emitter, float seconds)
{
    auto& p = emitter.particles;
    auto& options = emitter.options;
    options.gravity = {emitter.curves.now(GravityX), emitter.curves.now(GravityY)};
    // The scale curves are percentages: 150 strengthens the acceleration by half.
    const float radialScale = emitter.curves.now(RadialAccelScale) / 100;
    const float tangentialScale = emitter.curves.now(TangentialAccelScale) / 100;

    for (int i = 0; i < emitter.particleCount; ++i) {
        const Vec2 position(p.posX[i], p.posY[i]);
        Vec2 velocity(p.dirX[i], p.dirY[i]);
        velocity += seconds * engine::particleAcceleration(position, options.gravity, radialScale * p.radialAccel[i],
                                                           tangentialScale * p.tangentialAccel[i]);
        if (options.rotationIsDir)
            p.rotation[i] = engine::rotationAlong(velocity);
        // The turn is applied once per call and not multiplied by the seconds, so its speed
        // follows the number of updates.
        if (const float turn = emitter.overLife(TurnPerFrame, i); turn != 0)
            velocity = turnedClockwise(velocity, turn);
        p.dirX[i] = velocity.x;
        p.dirY[i] = velocity.y;
        // The move scale shortens or stretches this step only, and the stored velocity stays as it
        // is. At 50 a particle covers half the distance.
        moveTo(p, i, position + emitter.overLife(MoveScale, i) / 100 * seconds * velocity * options.yCoordFlipped);
    }
}

void circleOrigin(EmitterState& emitter, float seconds)
{
    auto& p = emitter.particles;
    for (int i = 0; i < emitter.particleCount; ++i) {
        p.angle[i] += seconds * p.degreesPerSecond[i];
        // The move scale affects the change of radius but not the turning.
        p.radius[i] += emitter.overLife(MoveScale, i) / 100 * seconds * p.deltaRadius[i];
        moveTo(p, i, engine::orbitPosition(p.angle[i], p.radius[i], emitter.options.yCoordFlipped));
    }
}

void change(Floats& values, const Floats& perSecond, int count, float seconds)
{
    for (int i = 0; i < count; ++i)
        values[i] += seconds * perSecond[i];
}

void changeLength(Floats& values, const Floats& perSecond, int count, float seconds)
{
    for (int i = 0; i < count; ++i)
        values[i] = std::max(0.f, values[i] + seconds * perSecond[i]);
}

void changeColors(EmitterState& emitter, float seconds)
{
    auto& p = emitter.particles;
    for (size_t channel = 0; channel < p.colors().size(); ++channel)
        change(*p.colors()[channel], *p.deltaColors()[channel], emitter.particleCount, seconds);
    if (!emitter.curves.has(AlphaOverLife))
        return;
    // A curve value of 0 or more replaces the alpha just computed, and a negative one lets it
    // stand.
    for (int i = 0; i < emitter.particleCount; ++i)
        if (const float alpha = emitter.overLife(AlphaOverLife, i); alpha >= 0)
            p.colorA[i] = alpha / 255;
}

} // namespace

void advanceParticles(EmitterState& emitter, float seconds)
{
    auto& p = emitter.particles;
    const int count = emitter.particleCount;
    if (emitter.isGravityMode())
        flyUnderGravity(emitter, seconds);
    else
        circleOrigin(emitter, seconds);
    changeColors(emitter, seconds);
    if (emitter.separateSizeXY) {
        changeLength(p.sizeX, p.deltaSizeX, count, seconds);
        changeLength(p.sizeY, p.deltaSizeY, count, seconds);
    } else {
        changeLength(p.size, p.deltaSize, count, seconds);
    }
    change(p.rotation, p.deltaRotation, count, seconds);
}

float roughHeading(Vec2 direction)
{
    // Passing x first makes 0 point up and lets angles grow clockwise. (1, 0) gives about 90,
    // while (-1, 0) gives about -90, which becomes 270.
    const float degrees = std::atan2(direction.x, direction.y) * 180 / 3.14f;
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace cc
