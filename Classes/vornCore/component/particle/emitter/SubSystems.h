#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

class ExtendParticleSystem;

namespace cc {

/// The emitters nested in another. Each has one instance for every particle slot of the parent, made up front, which
/// emits only while a particle lives in that slot.
class SubSystems {
public:
    using Instances = std::vector<engine::RefPtr<ExtendParticleSystem>>;

    explicit SubSystems(ExtendParticleSystem& parent) : _parent(parent) {}

    bool empty() const { return _byName.empty(); }
    /// The instances of that name; none when there is no such sub-system.
    std::span<const engine::RefPtr<ExtendParticleSystem>> named(const std::string& name) const;

    /// Adds the sub-system at a path of names below the parent.
    void add(std::span<const std::string> names, int zOrder);
    void growTo(int slots);
    void swapSlots(int first, int second);

    template <class Action>
    void forEach(Action action) const
    {
        for (const auto& [name, instances] : _byName)
            for (const auto& instance : instances)
                std::invoke(action, *instance);
    }

    template <class Action>
    void forEachInSlot(int slot, Action action) const
    {
        for (const auto& [name, instances] : _byName)
            if (slot < std::ssize(instances))
                std::invoke(action, *instances[slot]);
    }

private:
    void fill(const std::string& name, int slots, int zOrder);

    ExtendParticleSystem& _parent;
    std::map<std::string, Instances> _byName;
};

} // namespace cc
