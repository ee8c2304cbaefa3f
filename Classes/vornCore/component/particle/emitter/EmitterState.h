#pragma once

#include "vornCore/component/particle/emitter/EmitterCurves.h"
#include "vornCore/component/particle/emitter/ExtendParticleBuffers.h"

#include <optional>

namespace cc {

/// The part of an emitter that the simulation works on; it knows nothing of nodes.
struct EmitterState {
    struct ChangingColor {
        engine::Vec4 value;
        engine::Vec4 perSecond;
    };

    const ExtendParticleData* record = nullptr; ///< owned by the data manager
    EmitterCurves curves;
    engine::ParticleOptions options;
    bool separateSizeXY = false;
    ExtendParticleBuffers particles;
    int particleCount = 0; ///< the living ones are always the first

    /// What the particles of a sub-system take over from the particle that it follows.
    std::optional<float> inheritedAngle; ///< radians
    std::optional<float> inheritedSpeed;
    std::optional<ChangingColor> inheritedColor;

    /// The capacity of the store, which may exceed the pool size.
    int allocatedParticles() const { return particles.maxCount; }

    bool isGravityMode() const { return options.emitterMode == engine::ParticleMode::Gravity; }
    float overLife(TimeLineType type, int index)
    {
        return curves.at(type, particles.age(index), particles.totalLife[index]);
    }
};

/// Moves, colours, sizes and spins the living particles through `seconds`.
void advanceParticles(EmitterState& emitter, float seconds);

/// Degrees clockwise from straight up, 0 to 360. Effects are tuned to its rough pi of 3.14.
float roughHeading(engine::Vec2 direction);

} // namespace cc
