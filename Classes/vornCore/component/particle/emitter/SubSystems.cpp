/*
 * Keeps a tree of nested emitters in step with the particle slots of the parent. `add` walks down
 * a path of names, making the instances of the first name and handing the rest of the path to each
 * of them. `fill` does the creating, for new names and for a parent that has grown.
 */
#include "vornCore/component/particle/emitter/SubSystems.h"

#include "vornCore/component/particle/ExtendParticleDataManager.h"
#include "vornCore/component/particle/emitter/ExtendParticleSystemQuad.h"

namespace cc {

std::span<const engine::RefPtr<ExtendParticleSystem>> SubSystems::named(const std::string& name) const
{
    return orEmpty(valueAt(_byName, name));
}

void SubSystems::add(std::span<const std::string> names, int zOrder)
{
    if (names.empty())
        return;
    const std::string& name = names.front();
    const auto& records = ExtendParticleDataManager::getInstance().particleDatas;
    // A name with more names below it gets instances even without a record of its own, so that the
    // deeper ones have a parent.
    if (!_byName.contains(name) && (names.size() > 1 || records.contains(joinParticlePath(_parent.emitterPath, name))))
        fill(name, _parent.getTotalParticles(), zOrder);
    for (const auto& instance : named(name))
        instance->addParticleSystem(names.subspan(1), zOrder);
}

void SubSystems::growTo(int slots)
{
    // `fill` finds these names already in the map, so it inserts no key during the loop.
    for (const auto& [name, instances] : _byName)
        if (!instances.empty())
            fill(name, slots, 0);
}

void SubSystems::fill(const std::string& name, int slots, int zOrder)
{
    const std::string path = joinParticlePath(_parent.emitterPath, name);
    for (Instances& instances = _byName[name]; std::ssize(instances) < slots;) {
        ExtendParticleSystem* instance =
            instances.emplace_back(ExtendParticleSystemQuad::createNamed(name, path, zOrder));
        // A new instance starts paused, because its slot may hold no particle yet.
        instance->pauseEmissions();
        _parent.addChild(instance);
    }
}

void SubSystems::swapSlots(int first, int second)
{
    // Only the pointers trade places, so each instance goes along with its particle.
    for (auto& [name, instances] : _byName)
        if (std::max(first, second) < std::ssize(instances))
            instances[first].swap(instances[second]);
}

} // namespace cc
