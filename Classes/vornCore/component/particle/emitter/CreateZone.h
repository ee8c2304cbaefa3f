#pragma once

#include "engine/scene/particles/ParticleOptions.h"

#include <span>

namespace cc {

struct ExtendParticleData;

/// Gives each of the new particles a place in the record's creation zone. A zone of an unknown shape, or a custom one
/// that is missing or empty, is the emitter's origin.
void placeInCreateZone(const ExtendParticleData& record, engine::Vec2 halfExtents, engine::ParticleRandom& random,
                       std::span<float> xs, std::span<float> ys);

} // namespace cc
