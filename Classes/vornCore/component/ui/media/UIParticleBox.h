#pragma once

#include "vornCore/component/ui/UIBase.h"

namespace engine {
class ParticleSystem;
}

namespace cc {

class ParticleGroup;

/// Shows the particle group of a name, or else the plain particle system of that file.
class UIParticleBox : public CreateSimpleT<UIParticleBox, UIBase> {
public:
    UIParticleBox(const std::string& form, const std::string& element, const UISourceControlData& data);

    /// One at most; null also once it has finished and removed itself.
    ParticleGroup* getGroup() const { return _group; }
    engine::ParticleSystem* getSystem() const { return _system; }

    /// Restarts a plain system that does not remove itself.
    void reset();
    /// Showing it restarts a group.
    void setVisible(bool visible) override;

private:
    void addGroup(float delay);
    void addSystem(const ControlValues& values, float delay);

    engine::WeakPtr<ParticleGroup> _group;
    engine::WeakPtr<engine::ParticleSystem> _system;
};

} // namespace cc
