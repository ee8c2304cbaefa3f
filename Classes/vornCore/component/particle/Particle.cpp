/*
 * Creates an engine particle system and fills it from the cached property list, passing along the
 * directory of the list's path.
 */
#include "vornCore/component/particle/Particle.h"

#include "vornCore/component/particle/ParticleDataManager.h"

namespace cc {

engine::ParticleSystem* Particle::create(const std::string& plistPath)
{
    auto* system = engine::ParticleSystem::create();
    system->initWithDictionary(ParticleDataManager::getInstance().getParticleValueMapBy(plistPath),
                               engine::directoryOf(plistPath));
    return system;
}

} // namespace cc
