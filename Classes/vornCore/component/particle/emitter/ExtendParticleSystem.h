#pragma once

#include "engine/core/Value.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/particles/ParticleBatchNode.h"
#include "vornCore/component/particle/ParticleNode.h"
#include "vornCore/component/particle/emitter/CreateZoneDisplay.h"
#include "vornCore/component/particle/emitter/Emission.h"
#include "vornCore/component/particle/emitter/EmitterOptions.h"
#include "vornCore/component/particle/emitter/FlipBook.h"
#include "vornCore/component/particle/emitter/SubSystems.h"

/// An emitter that simulates the particles of one record, in cycles of the record's duration. Without a record it does
/// nothing. `ExtendParticleSystemQuad` draws them.
class ExtendParticleSystem : public cc::ParticleNode, public cc::EmitterOptions {
public:
    using Names = std::span<const std::string>;

    // ---- Settings for all emitters, which stay for the process: nothing in the game changes them

    /// Scales how many particles they aim for, but not their pools.
    static inline float __totalParticleCountFactor = 1;
    static void setTotalParticleCountFactor(float factor) { __totalParticleCountFactor = factor; }
    static inline float globleTimeScale_ = 1;
    /// While set, they update only if `pauseStepTime_` is at least 1.
    static inline bool allPause_ = false;
    static inline float pauseStepTime_ = 0;
    /// Of the squares that mark new groups and layers.
    static inline int ParticleDebugShowOpacity = 50;
    /// Those in the running scene.
    static const std::vector<ExtendParticleSystem*>& getAllParticleSystems();

    // ---- Setting up

    ~ExtendParticleSystem() override;
    bool init() override { return initWithTotalParticles(1); }
    bool initWithTotalParticles(int count);
    /// Attaches the record of that path and starts; false when there is none.
    bool initWithExtendParticalDataNamePath(const std::string& path);
    /// These take the options of one of the engine's particle descriptions, which is no record.
    bool initWithFile(const std::string& path);
    bool initWithDictionary(const engine::ValueMap& dictionary, const std::string& directory = {});

    /// Applies the record again, and restarts: here, or in the sub-system that `names` leads to.
    void refreshBaseOptionsFromExtendParticleData(Names names = {});
    /// Nests the emitter at this path of names below this one.
    void addParticleSystem(Names names, int zOrder) { _subSystems.add(names, zOrder); }

    int getTotalParticles() const { return _totalParticles; }
    /// Restarts with a pool of at most `engine::kMaxParticles`. The store only ever grows.
    void setTotalParticles(int count);

    // ---- Playing. Each reaches the sub-systems too.

    /// Living particles vanish.
    void resetSystem();
    /// Living particles play out, and the emitter never reports finished.
    void stopSystem();
    void start() { resetSystem(); }
    void stop() { stopSystem(); }
    /// While paused nothing is born and no emitter event fires, but the clock and the particles go on.
    void pauseEmissions() { setEmissionsPaused(true); }
    void resumeEmissions() { setEmissionsPaused(false); }

    bool isActive() const { return _active; }
    bool isPaused() const { return _emissionsPaused; }
    bool isFull() const { return _state.particleCount == _totalParticles; }
    int getParticleCount() const { return _state.particleCount; }
    const ExtendParticleBuffers& getParticles() const { return _state.particles; }
    float getEmissionRate() const { return _emissionRate; }
    const std::string& getDataPath() const { return _dataPath; }
    /// Only stored: removal follows the record.
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }

    void update(float seconds) override;
    void updateWithNoTime() { update(0); }

    // ---- Looks

    engine::Texture2D* getTexture() const { return _texture; }
    void setTexture(engine::Texture2D* texture);
    /// `rect` is in design units from the texture's top left.
    void setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect);
    const engine::BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const engine::BlendFunc& blend);
    bool isBlendAdditive() const { return _blendFunc == engine::BlendFunc::additive(); }
    void setBlendAdditive(bool additive);
    /// Whether colours are premultiplied; the node's own colour and opacity then have no effect.
    bool isOpacityModifyRGB() const { return _opacityModifyRGB; }
    void setOpacityModifyRGB(bool premultiply) { _opacityModifyRGB = premultiply; }

    engine::ParticleBatchNode* getBatchNode() const { return _batchNode; }
    /// Leaves the drawing to `batch`, in whose space the emitter must be; null takes it back.
    virtual void setBatchNode(engine::ParticleBatchNode* batch) { _batchNode = batch; }

    void setGLProgramState(engine::ProgramState* state) override;
    /// For the emitter that `names` leads to, this one's name being at `depth`.
    void setGLProgramState(Names names, size_t depth, engine::ProgramState* state);

    static constexpr int kHideCreateZone = 0;
    static constexpr int kRebuildCreateZone = 119;
    /// For an editor. Any index but those two shows the zone as it was last built.
    void createAndUpdateCreateZoneShow(int index);

    void onEnter() override;
    void onExit() override;
    /// The particles are drawn above all children.
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform) override;

    /// Its full path, from which those of its sub-systems are built.
    std::string emitterPath;
    /// Called once the last cycle is over and the last particle has died.
    std::function<void()> onFinished;
    /// Called next, if the record has the emitter remove itself.
    std::function<void()> onRemove;

protected:
    /// Called at the end of each update.
    virtual void updateParticleQuads() {}
    /// Makes room to draw `count` particles; a failure changes nothing.
    virtual bool allocMemory(int /*count*/) { return true; }
    virtual void initTexCoordsWithRect(const engine::Rect& /*rect*/) {}
    /// Fills the gap that a dead particle leaves.
    virtual void moveParticle(int to, int from) { _state.particles.copyParticle(to, from); }

    engine::ParticlePositionType _positionType = engine::ParticlePositionType::Free;
    cc::FlipBook _flipBook;

private:
    bool allocate(int count);
    void applyRecord();
    void applyRecordTexture();
    void updateBlendFunc();
    void setEmissionsPaused(bool paused);

    void runCycle(float seconds);
    void emitContinuously(int target, float seconds);
    void emitBurst(int target, float seconds);
    void addParticles(int count);
    void startSubSystems(int slot);
    void fireEvents(const std::vector<cc::EventData>& events, float fromPercent, float toPercent, engine::Vec2 point);
    void ageParticles(float seconds);
    void removeDeadParticles();
    void retire(int slot, int deathGroupTag);
    bool hasFinished() const;
    void finish();

    std::string _dataPath;
    int _totalParticles = 0;
    bool _loop = true;
    int _loopCount = 1;
    bool _continuousEmission = true;

    float _elapsed = 0; ///< in the present cycle
    float _previousElapsed = 0;
    float _emitCounter = 0;
    float _burstTimer = 0;
    float _emissionRate = 0;
    int _loopsDone = 0;
    bool _active = true;
    bool _emissionsPaused = false;
    bool _autoRemoveOnFinish = false;

    engine::RefPtr<engine::Texture2D> _texture;
    engine::BlendFunc _blendFunc = engine::BlendFunc::premultiplied();
    bool _opacityModifyRGB = false;
    engine::WeakPtr<engine::ParticleBatchNode> _batchNode;

    cc::SubSystems _subSystems{*this};
    cc::CreateZoneDisplay _zoneDisplay;
};
