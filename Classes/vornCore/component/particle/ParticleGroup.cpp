/*
 * Runs an effect by counting down its layers: one count tells when the last stops emitting, the
 * other when the last has ended. The layers' callbacks drive both, and the second hides the group
 * and may remove it. Operations from outside go to the registered layers, found by name.
 */
#include "vornCore/component/particle/ParticleGroup.h"

#include "engine/core/Scheduler.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"
#include "vornCore/component/particle/ParticleLayer.h"

namespace cc {

constexpr float kDebugSquareSide = 100;

ParticleGroup::~ParticleGroup()
{
    // Gives back what spawning added, which makes room for further spawns in the same effect.
    if (_effect)
        _effect->weight -= _weight;
}

bool ParticleGroup::init()
{
    addDebugSquare(engine::Color3B::white(), kDebugSquareSide);
    return true;
}

void ParticleGroup::addLayer(ParticleLayer* layer)
{
    addChild(layer);
    ++_aliveLayerCount;
    layer->onLayerEnd = engine::guarded(this, [this] {
        --_aliveLayerCount;
        doCheckAliveParticleLayerLogic();
    });
}

void ParticleGroup::registerLayer(ParticleLayer* layer)
{
    addLayer(layer);
    _layers[layer->getName()] = layer;
    // Takes all three counts from the living layers, so every layer must be registered before the
    // first one ends.
    _layerCount = _emittingLayerCount = _aliveLayerCount;
    layer->onLayerEmissionEnd = engine::guarded(this, [this] {
        if (--_emittingLayerCount == 0 && onEmissionEnd)
            onEmissionEnd(this);
    });
}

void ParticleGroup::doCheckAliveParticleLayerLogic()
{
    if (_aliveLayerCount != 0)
        return;
    const bool editing = ExtendParticleDataManager::getInstance().editorMode;
    // In editor mode the end is not reported, and only a spawned group leaves, as the others are
    // kept to be shown again.
    if (!editing && onGroupEnd)
        onGroupEnd(this);
    Node::setVisible(false);
    // This can run inside a layer's own callback, so removing the group at once could destroy both
    // while they are still in use.
    if (!editing || getTag() == kSpawnedGroupTag)
        engine::post(this, [this] { removeFromParent(); });
}

void ParticleGroup::reset()
{
    restartMotionPath(_motionPathName);
    for (const auto& [name, layer] : _layers)
        layer->reset();
    _emittingLayerCount = _layerCount;
}

void ParticleGroup::setVisible(bool visible)
{
    Node::setVisible(visible);
    if (visible)
        reset();
}

void ParticleGroup::setPauseEmissions(bool paused)
{
    // Passes on only a change, so pausing twice reaches the layers once.
    if (std::exchange(_emissionsPaused, paused) == paused)
        return;
    for (const auto& [name, layer] : _layers)
        layer->setPauseEmissions(paused);
}

void ParticleGroup::setGLProgramState(engine::ProgramState* state)
{
    for (const auto& [name, layer] : _layers)
        layer->setGLProgramState(state);
}

void ParticleGroup::setGLProgramState(const std::string& path, engine::ProgramState* state)
{
    // A single name can only mean the group itself. A longer path goes to the layer whole, group
    // name included, because the layer counts depth from the top.
    const auto parts = Tools::split(path, "/");
    if (parts.size() == 1) {
        if (path == getName())
            setGLProgramState(state);
    } else if (const auto* layer = valueAt(_layers, parts[1])) {
        (*layer)->setGLProgramState(parts, state);
    }
}

ParticleLayer* ParticleGroup::takeLayer(std::vector<std::string>& parts) const
{
    const auto* layer = parts.size() >= 2 && parts[0] == getName() ? valueAt(_layers, parts[1]) : nullptr;
    if (!layer)
        return nullptr;
    // Both names go only once the layer is found: group, layer, emitter leaves just emitter.
    parts.erase(parts.begin(), parts.begin() + 2);
    return *layer;
}

void ParticleGroup::addParticleSystem(const std::string& emitterName, const std::string& parentPath)
{
    auto parts = splitParticlePath(joinParticlePath(parentPath, emitterName));
    // The record lookup strips the names it finds, so it works on a copy and `parts` stays whole
    // for `takeLayer`.
    auto consumed = parts;
    const auto* definition = ExtendParticleDataManager::getInstance().getParticleEmitterEditorData(consumed);
    if (ParticleLayer* layer = takeLayer(parts))
        layer->addParticleSystem(parts, definition ? definition->zOrder : 0);
}

void ParticleGroup::refreshParticleSystemBaseOptions(const std::string& path)
{
    auto parts = splitParticlePath(path);
    if (ParticleLayer* layer = takeLayer(parts))
        layer->refreshParticleSystemBaseOptions(parts);
}

} // namespace cc
