#pragma once

#include "vornCore/component/particle/ParticleNode.h"

#include <map>
#include <memory>

namespace cc {

class ParticleLayer;

/// One particle effect: layers of emitters. When all its emitters have finished and removed themselves it hides and,
/// a turn later, leaves its parent. One with an emitter that loops or stays is for its owner to remove.
class ParticleGroup : public CreateT<ParticleGroup, ParticleNode> {
public:
    using Callback = std::function<void(ParticleGroup*)>;

    ~ParticleGroup() override;
    bool init() override;

    /// Whether it is still emitting; `Node::isRunning` tells whether it is in the scene.
    bool isRunning() const { return _layerCount > 0 && _emittingLayerCount > 0; }
    /// Restarts the motion paths and the emitters that are left.
    void reset();
    /// Showing a group resets it.
    void setVisible(bool visible) override;
    void setPauseEmissions(bool paused);

    /// Reaches the emitters, not the group's own node.
    void setGLProgramState(engine::ProgramState* state) override;
    /// For the group, layer or emitter at `path`, whose names are joined by slashes.
    void setGLProgramState(const std::string& path, engine::ProgramState* state);

    /// For an editor: adds an emitter below a layer or another emitter, and re-reads an emitter's record.
    void addParticleSystem(const std::string& emitterName, const std::string& parentPath);
    void refreshParticleSystemBaseOptions(const std::string& path);

    /// Ends the group if no layer is left alive.
    void doCheckAliveParticleLayerLogic();

    /// Called when the last layer ends, before the group hides.
    Callback onGroupEnd;
    /// Called when the last emitter finishes.
    Callback onEmissionEnd;

private:
    friend struct ParticleGroupEditorData;
    friend class ExtendParticleDataManager;

    /// A group that the game has built, together with the living groups that it has spawned, and they in turn.
    struct Effect {
        double weight = 0; ///< as `particleWeight` counts
    };

    /// Makes the layer a child whose end the group waits for.
    void addLayer(ParticleLayer* layer);
    /// Also waits for the end of its emission, and lets the group's operations reach it.
    void registerLayer(ParticleLayer* layer);
    /// The layer that a full path leads through, or null; `parts` is left with the names below it.
    ParticleLayer* takeLayer(std::vector<std::string>& parts) const;

    std::string _motionPathName;
    std::map<std::string, engine::RefPtr<ParticleLayer>> _layers;
    int _aliveLayerCount = 0;
    int _layerCount = 0;
    int _emittingLayerCount = 0;
    bool _emissionsPaused = false;

    std::shared_ptr<Effect> _effect;    ///< none until it spawns a group or is spawned
    double _weight = 0;                 ///< its part of the effect's weight
    std::vector<std::string> _spawners; ///< the names of the groups that spawned it, the nearest last
};

} // namespace cc
