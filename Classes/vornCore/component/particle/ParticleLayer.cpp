/*
 * Keeps a layer's emitters by name and tells the group when the last awaited one stops emitting
 * and when the last is removed. Path operations pick an emitter by the first name below the layer
 * and hand it the rest, so that nested emitters are reached through their parents.
 */
#include "vornCore/component/particle/ParticleLayer.h"

#include "vornCore/component/particle/data/ParticleEditorData.h"
#include "vornCore/component/particle/emitter/ExtendParticleSystemQuad.h"

namespace cc {

constexpr float kDebugSquareSide = 60;
constexpr engine::Color3B kDebugSquareColor{0, 255, 0};
/// Where a layer's name and its emitter's stand in a full path.
constexpr size_t kLayerDepth = 1;
constexpr size_t kEmitterDepth = 2;

ParticleLayer::ParticleLayer(std::string path, std::string motionPathName)
    : _path(std::move(path)), _motionPathName(std::move(motionPathName))
{
}

bool ParticleLayer::init()
{
    addDebugSquare(kDebugSquareColor, kDebugSquareSide);
    return true;
}

void ParticleLayer::addEmitter(ExtendParticleSystem* emitter)
{
    // An emitter added here can be reached by name but is not counted. Only `awaitEmitter` makes
    // the layer's end depend on it.
    addChild(emitter);
    _emitters[emitter->getName()] = emitter;
}

void ParticleLayer::awaitEmitter(ExtendParticleSystem* emitter)
{
    // The third emitter sets all three counts to 3, so all must be awaited before the first
    // finishes.
    _emitterCount = _emittingEmitterCount = ++_aliveEmitterCount;
    emitter->onFinished = engine::guarded(this, [this] {
        if (--_emittingEmitterCount == 0 && onLayerEmissionEnd)
            onLayerEmissionEnd();
    });
    emitter->onRemove = engine::guarded(this, [this, name = emitter->getName()] {
        // Drops the layer's own reference first, so the emitter is out of the map before the group
        // hears of the end.
        _emitters.erase(name);
        if (--_aliveEmitterCount == 0 && onLayerEnd)
            onLayerEnd();
    });
}

ExtendParticleSystem* ParticleLayer::findEmitter(Names parts) const
{
    // An unknown name gives an empty reference and so null, like an empty list.
    return parts.empty() ? nullptr : orEmpty(valueAt(_emitters, parts.front())).get();
}

void ParticleLayer::reset()
{
    restartMotionPath(_motionPathName);
    for (const auto& [name, emitter] : _emitters)
        emitter->resetSystem();
    _emittingEmitterCount = _emitterCount;
}

void ParticleLayer::setPauseEmissions(bool paused)
{
    for (const auto& [name, emitter] : _emitters)
        paused ? emitter->pauseEmissions() : emitter->resumeEmissions();
}

void ParticleLayer::setGLProgramState(engine::ProgramState* state)
{
    for (const auto& [name, emitter] : _emitters)
        emitter->setGLProgramState(state);
}

void ParticleLayer::setGLProgramState(Names parts, engine::ProgramState* state)
{
    // Three names or more lead to an emitter, which gets the full list and the depth of its own
    // name, 2. Two names mean this layer, and one name does nothing here.
    if (parts.size() > kEmitterDepth) {
        if (ExtendParticleSystem* emitter = findEmitter(parts.subspan(kEmitterDepth)))
            emitter->setGLProgramState(parts, kEmitterDepth, state);
    } else if (parts.size() > kLayerDepth && parts[kLayerDepth] == getName()) {
        setGLProgramState(state);
    }
}

void ParticleLayer::addParticleSystem(Names parts, int zOrder)
{
    // A known first name passes the rest down. Only a single unknown name creates an emitter, so a
    // path through a missing parent adds nothing.
    if (ExtendParticleSystem* emitter = findEmitter(parts))
        emitter->addParticleSystem(parts.subspan(1), zOrder);
    else if (parts.size() == 1)
        addEmitter(ExtendParticleSystemQuad::createNamed(parts[0], joinParticlePath(_path, parts[0]), zOrder));
}

void ParticleLayer::refreshParticleSystemBaseOptions(Names parts)
{
    if (ExtendParticleSystem* emitter = findEmitter(parts))
        emitter->refreshBaseOptionsFromExtendParticleData(parts.subspan(1));
}

} // namespace cc
