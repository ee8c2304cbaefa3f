#pragma once

#include "engine/scene/particles/ParticleSystem.h"

namespace cc {

class Particle {
public:
    /// One of the engine's particle systems, from the cached property list. Never null: a bad list gives an empty one.
    static engine::ParticleSystem* create(const std::string& plistPath);
};

} // namespace cc
