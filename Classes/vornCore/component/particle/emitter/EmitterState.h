#pragma once

#include "vornCore/component/particle/emitter/EmitterCurves.h"
#include "vornCore/component/particle/emitter/ExtendParticleBuffers.h"

namespace cc {

/// The part of an emitter that the simulation works on; it knows nothing of nodes.
struct EmitterState {
    const ExtendParticleData* record = nullptr; ///< owned by the data manager
    EmitterCurves curves;
    engine::ParticleOptions options;
    bool separateSizeXY = false;
    ExtendParticleBuffers particles;
    int particleCount = 0; ///< the living ones are always the first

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
