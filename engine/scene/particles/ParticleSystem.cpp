/*
 * Runs a particle effect that a property list describes, from birth to drawing.
 * `initWithDictionary` takes in the description and starts the system, and once the node has
 * entered a scene each update emits particles, moves them all and drops the dead. A particle draws
 * its random values once, at birth; its later course follows from them and the shared options.
 * Drawing changes no particle: it turns them into quads, using the reference point that each one
 * kept from its birth.
 */
#include "engine/scene/particles/ParticleSystem.h"

#include "engine/core/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/particles/ParticleMath.h"

#include <glm/common.hpp>

#include <cstdlib>

namespace engine {

ParticleSystem* ParticleSystem::create()
{
    return makeAutoreleased<ParticleSystem>();
}

ParticleSystem* ParticleSystem::create(const std::string& path)
{
    const auto dictionary = loadPropertyList(path);
    if (!dictionary)
        return nullptr;
    ParticleSystem* system = create();
    if (system->initWithDictionary(*dictionary, directoryOf(path)))
        return system;
    log("%s describes no particles", path.c_str());
    return nullptr;
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary, const std::string& directory)
{
    // Parsing comes first, so a bad dictionary leaves the present description and particles as
    // they were.
    auto description = ParticleDescription::parse(dictionary, directory);
    if (!description)
        return false;
    _description = std::move(*description);
    // `emit` keeps the count within `totalParticles`, so neither vector has to grow after this.
    _particles.reserve(size_t(_description.totalParticles));
    _quads.reserve(size_t(_description.totalParticles));
    setPosition(_description.sourcePosition);
    resetSystem();
    return true;
}

// Leaves `_emissionsPaused` alone: a paused system that is reset has no births until
// `resumeEmissions`.
void ParticleSystem::resetSystem()
{
    _particles.clear();
    _elapsed = _particlesDue = 0;
    _active = true;
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdate(kParticleUpdatePriority);
}

// Newborn particles take part in the same step, and one whose spread left it no lifetime is erased
// before it can be drawn. Pausing the emission stops births but not movement.
void ParticleSystem::update(float seconds)
{
    if (_active && !_emissionsPaused)
        emit(seconds);
    for (Particle& particle : _particles)
        advance(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.timeToLive <= 0; });
    // A paused system still counts as active, so it is not removed even when it is empty.
    if (_autoRemove && !_active && _particles.empty())
        removeFromParent();
}

void ParticleSystem::emit(float seconds)
{
    const Vec2 reference = ParticleSpace(*this, _positionType).referencePoint();
    const auto room = float(_description.totalParticles - getParticleCount());
    // Fractions of a particle carry over: at 50 per second, a step of 0.05 s makes 2.5 due, so two
    // are born and 0.5 waits. The cap at the free room keeps a full system from saving up births
    // and releasing them later in a burst.
    _particlesDue = std::min(room, _particlesDue + _description.emissionRate() * seconds);
    for (; _particlesDue >= 1; --_particlesDue)
        _particles.push_back(makeParticle(reference));

    _elapsed += seconds;
    // A negative duration never ends. The check follows the births, so the step that crosses the
    // limit still emits in full.
    if (_description.options.duration >= 0 && _elapsed > _description.options.duration)
        stopSystem();
}

// Each particle gets its own generator, whose draws run in a fixed order: braces evaluate from
// left to right, and start values are named first because C++ leaves the order of function
// arguments open. Moving a line changes the random values of those after it.
ParticleSystem::Particle ParticleSystem::makeParticle(Vec2 reference) const
{
    const ParticleOptions& o = _description.options;
    ParticleRandom random{uint32_t(std::rand())};
    Particle p{.timeToLive = random.around(o.life, o.lifeVar), .referenceAtBirth = reference};

    // Reads `timeToLive`, which therefore has to be drawn before any of these.
    const auto between = [&]<class T>(T start, T end) {
        return Moving<T>{start, (end - start) * ratePerSecond(1, p.timeToLive)};
    };
    const auto color = [&](Vec4 base, Vec4 var) {
        return glm::clamp(base + var * Vec4{random.next(), random.next(), random.next(), random.next()}, 0.f, 1.f);
    };
    const auto length = [&](float start, float startVar, float end, float endVar) {
        const float first = random.around(start, startVar);
        // With `kKeepStart` the rate is zero and `endVar` plays no part.
        return between(first, end == ParticleOptions::kKeepStart ? first : random.around(end, endVar));
    };

    const Vec4 startColor = color(o.startColor, o.startColorVar);
    p.color = between(startColor, color(o.endColor, o.endColorVar));
    p.size = length(o.startSize, o.startSizeVar, o.endSize, o.endSizeVar);
    const float startSpin = random.around(o.startSpin, o.startSpinVar);
    p.rotation = between(startSpin, random.around(o.endSpin, o.endSpinVar));
    p.angle = {toRadians(random.around(o.angle, o.angleVar)),
               toRadians(random.around(o.rotatePerSecond, o.rotatePerSecondVar))};
    p.radius = length(o.startRadius, o.startRadiusVar, o.endRadius, o.endRadiusVar);
    // Radius mode overwrites this place and does not use the velocity, as `advance` computes the
    // position anew from angle and radius.
    p.position = {o.zoneHalfExtents * Vec2{random.next(), random.next()},
                  Vec2(std::cos(p.angle.value), std::sin(p.angle.value)) * random.around(o.speed, o.speedVar)};
    p.radialAccel = random.around(o.radialAccel, o.radialAccelVar);
    p.tangentialAccel = random.around(o.tangentialAccel, o.tangentialAccelVar);
    return p;
}

void ParticleSystem::advance(Particle& p, float seconds) const
{
    const ParticleOptions& options = _description.options;
    p.timeToLive -= seconds;
    p.color.advance(seconds);
    p.size.advance(seconds);
    p.rotation.advance(seconds);
    if (options.emitterMode == ParticleMode::Gravity) {
        // The velocity changes before the place, so the acceleration counts at once: from rest,
        // 100 units per second squared over 0.1 s gives a velocity of 10 and, with `yCoordFlipped`
        // at 1, a move of 1 in this same step.
        p.position.rate +=
            seconds * particleAcceleration(p.position.value, options.gravity, p.radialAccel, p.tangentialAccel);
        p.position.advance(seconds * options.yCoordFlipped);
        if (options.rotationIsDir)
            p.rotation.value = rotationAlong(p.position.rate);
    } else {
        p.angle.advance(seconds);
        p.radius.advance(seconds);
        p.position.value = orbitPosition(p.angle.value, p.radius.value, options.yCoordFlipped);
    }
}

void ParticleSystem::draw(Renderer& renderer, const Mat4& transform)
{
    if (!getTexture() || _particles.empty())
        return;
    const ParticleSpace space(*this, _positionType);
    const Vec4 tint = displayedLevels(*this);
    const bool premultiply = _description.blend.src == BlendFactor::One;

    _quads.clear();
    for (const Particle& p : _particles) {
        Quad& quad = _quads.emplace_back();
        const Vec4 color = p.color.value * tint;
        // A source factor of One expects colour already multiplied by alpha. Levels run to 255
        // here, so the product is divided by that: red 255 with alpha 127.5 becomes red 127.5.
        quad.setColor(truncatedColor(premultiply ? Vec4(Vec3(color) * color.a / 255.f, color.a) : color));
        // A wide spread can take the size below zero; the particle is then drawn with no extent
        // instead of mirrored.
        placeQuad(quad, space.drawnPosition(p.position.value, p.referenceAtBirth), Vec2(std::max(0.f, p.size.value)),
                  p.rotation.value);
        setQuadTexCoords(quad, {0, 0, 1, 1});
    }
    renderer.drawQuads({getTexture(), getGLProgramState(), _description.blend}, _quads, transform, getGlobalZOrder());
}

} // namespace engine
