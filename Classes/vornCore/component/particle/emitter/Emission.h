#pragma once

#include "vornCore/component/particle/emitter/EmitterState.h"

#include <functional>

namespace cc {

struct ParticleDynamicTextrueData;

/// The birth of one batch of particles.
struct Emission {
    int count = 0;
    engine::Vec2 referencePoint;                          ///< where the emitter is, by its position type
    const ParticleDynamicTextrueData* flipBook = nullptr; ///< null, or with at least one step
    /// Gravity mode: told the angle (radians) and speed that each new particle starts with.
    std::function<void(int slot, float angle, float speed)> onLaunch;
};

/// Appends the new particles, for which there must be room. The options take the values that their curves have now.
void emitParticles(EmitterState& emitter, const Emission& emission);

} // namespace cc
