#pragma once

#include "vornCore/component/particle/ParticleNode.h"

#include <map>
#include <span>

class ExtendParticleSystem;

namespace cc {

/// The emitters of a group that move together.
class ParticleLayer : public CreateSimpleT<ParticleLayer, ParticleNode> {
public:
    using Names = std::span<const std::string>;

    /// `path` is the group's name and the layer's, joined.
    ParticleLayer(std::string path, std::string motionPathName);
    bool init() override;

    void reset();
    void setPauseEmissions(bool paused);

    /// Reaches the emitters, not the layer's own node.
    void setGLProgramState(engine::ProgramState* state) override;
    /// `parts` starts with the group's name.
    void setGLProgramState(Names parts, engine::ProgramState* state);

    /// For an editor; `parts` starts with an emitter's name. The layer does not wait for an emitter added this way.
    void addParticleSystem(Names parts, int zOrder);
    void refreshParticleSystemBaseOptions(Names parts);

    /// Called when the last emitter has removed itself.
    std::function<void()> onLayerEnd;
    /// Called when the last emitter has finished.
    std::function<void()> onLayerEmissionEnd;

private:
    friend struct ParticleLayerEditorData;

    void addEmitter(ExtendParticleSystem* emitter);
    /// Makes the layer wait for the emitter to finish, and then to leave.
    void awaitEmitter(ExtendParticleSystem* emitter);
    ExtendParticleSystem* findEmitter(Names parts) const;

    std::string _path;
    std::string _motionPathName;
    std::map<std::string, engine::RefPtr<ExtendParticleSystem>> _emitters;
    int _aliveEmitterCount = 0;
    int _emitterCount = 0;
    int _emittingEmitterCount = 0;
};

} // namespace cc
