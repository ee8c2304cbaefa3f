// The emitter's set-up, playback and looks. EmitterUpdate.cpp has what it does each frame.
#include "vornCore/component/particle/emitter/ExtendParticleSystem.h"

#include "engine/io/PropertyList.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/particles/ParticleDescription.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"

#include <algorithm>

using cc::ExtendParticleDataManager;
using engine::BlendFunc;

namespace {

// Holds plain pointers that own nothing: onEnter adds an emitter, and onExit or the destructor
// takes it out before the pointer can dangle.
std::vector<ExtendParticleSystem*>& allInstances()
{
    static auto* instances = new std::vector<ExtendParticleSystem*>; // never freed: the last scene outlives statics
    return *instances;
}

engine::Texture2D* loadTexture(const std::string& path)
{
    return path.empty() ? nullptr : engine::TextureCache::getInstance().addImage(path);
}

} // namespace

// The reference is to the live list, so a loop that makes emitters enter or leave the scene must
// run over a copy.
const std::vector<ExtendParticleSystem*>& ExtendParticleSystem::getAllParticleSystems()
{
    return allInstances();
}

ExtendParticleSystem::~ExtendParticleSystem()
{
    // onExit has already erased an emitter that left the scene, so only one destroyed while still
    // running has an entry to drop.
    if (isRunning())
        std::erase(allInstances(), this);
}

bool ExtendParticleSystem::allocate(int count)
{
    // The new store is built aside, and both steps that can fail come before the present one is
    // replaced, so a failure keeps the living particles.
    ExtendParticleBuffers store;
    if (!store.init(count) || !allocMemory(count))
        return false;
    _state.particles = std::move(store);
    _state.particleCount = 0;
    _subSystems.growTo(count);
    // Setting the same texture again writes texture coordinates into the quads that allocMemory
    // has just made. They cover the whole texture, so a caller that wants a smaller rectangle must
    // set it afterwards.
    setTexture(_texture);
    return true;
}

bool ExtendParticleSystem::initWithTotalParticles(int count)
{
    count = std::clamp(count, 0, engine::kMaxParticles);
    if (!allocate(count))
        return false;
    _totalParticles = count;
    _active = true;
    _autoRemoveOnFinish = false;
    _positionType = engine::ParticlePositionType::Free;
    _state.options.emitterMode = engine::ParticleMode::Gravity;
    setBlendFunc(BlendFunc::premultiplied());
    return true;
}

void ExtendParticleSystem::setTotalParticles(int count)
{
    count = std::clamp(count, 0, engine::kMaxParticles);
    // A store that is large enough is kept, so going from 500 down to 200 only lowers the limit.
    // If growing fails, the old total stays, but the emitter restarts all the same.
    if (count <= _state.allocatedParticles() || allocate(count))
        _totalParticles = count;
    // The rate that keeps the pool just full: 100 particles that live 2 seconds need 50 births a
    // second. A life of 0 gives a rate of 0 instead of a division by zero.
    _emissionRate = _state.options.life > 0 ? float(_totalParticles) / _state.options.life : 0;
    resetSystem();
}

bool ExtendParticleSystem::initWithFile(const std::string& path)
{
    const auto dictionary = engine::loadPropertyList(path);
    return dictionary && initWithDictionary(*dictionary, engine::directoryOf(path));
}

bool ExtendParticleSystem::initWithDictionary(const engine::ValueMap& dictionary, const std::string& directory)
{
    const auto description = engine::ParticleDescription::parse(dictionary, directory);
    if (!description || !initWithTotalParticles(description->totalParticles))
        return false;
    // Must follow initWithTotalParticles, which sets Gravity mode and the premultiplied blend and
    // would overwrite what the description asks for.
    _state.options = description->options;
    _emissionRate = description->emissionRate();
    setPosition(description->sourcePosition);
    setBlendFunc(description->blend);
    setTexture(description->texture);
    return true;
}

bool ExtendParticleSystem::initWithExtendParticalDataNamePath(const std::string& path)
{
    _dataPath = path;
    _state.record = ExtendParticleDataManager::getInstance().getParticleDataByNamePath(path);
    if (!_state.record)
        return false;
    applyRecord();
    // Needs the curves that applyRecord has just bound to the record; the life is the curve's
    // value at time 0.
    _state.options.life = _state.curves.at(cc::TimeLineType::Life, 0, _state.options.duration);
    return true;
}

// Each level takes off the first name: for "a", "b" the sub-systems named "a" are called with "b",
// and theirs named "b" with nothing left, which applies the record there. An emitter without a
// record ignores the call.
void ExtendParticleSystem::refreshBaseOptionsFromExtendParticleData(Names names)
{
    if (!names.empty()) {
        for (const auto& instance : _subSystems.named(names.front()))
            instance->refreshBaseOptionsFromExtendParticleData(names.subspan(1));
    } else if (_state.record) {
        applyRecord();
    }
}

void ExtendParticleSystem::applyRecord()
{
    const cc::ExtendParticleData& record = *_state.record;
    _state.curves.bind(record);
    _state.options.emitterMode = record.emitterMode;
    _state.options.duration = record.duration;
    _state.separateSizeXY = record.separateSizeXY;
    _loop = record.loop;
    _loopCount = record.loopCount;
    _continuousEmission = record.continuousEmission;
    _positionType = record.positionType;
    _flipBook = cc::FlipBook::of(record);
    setRotationIsDir(record.rotationIsDir);
    setBlendFunc({engine::BlendFactor(record.blendSrc), engine::BlendFactor(record.blendDst)});
    // This restarts the emitter and, when the store grows, resets the texture coordinates to the
    // whole texture. The record's texture and rectangle therefore have to come after it.
    setTotalParticles(record.totalParticles);
    applyRecordTexture();
}

void ExtendParticleSystem::applyRecordTexture()
{
    const cc::ExtendParticleData& record = *_state.record;
    // Without a pack, the flip-book clip's texture is preferred, and the record's own file is used
    // when there is no clip or its texture does not load.
    if (record.packedTextureName.empty()) {
        engine::Texture2D* frames = _flipBook.clip ? loadTexture(_flipBook.clip->textureFile) : nullptr;
        return setTexture(frames ? frames : loadTexture(record.textureFile));
    }
    const cc::PackedInfo* pack = ExtendParticleDataManager::getInstance().getPackedData(record.packedTextureName);
    if (!pack)
        return;
    // A dynamic texture name selects the whole pack image; otherwise the first rectangle listed
    // for the record's file is shown. An unknown pack or a file without rectangles leaves the
    // present texture as it is.
    if (!record.dynamicTextureName.empty())
        setTexture(loadTexture(pack->imageFile));
    else if (const auto& rects = cc::orEmpty(cc::valueAt(pack->frames, record.textureFile)); !rects.empty())
        setTextureWithRect(loadTexture(pack->imageFile), rects.front());
}

void ExtendParticleSystem::resetSystem()
{
    // onExit unschedules the update, so a restart asks for it again.
    scheduleUpdate(engine::kParticleUpdatePriority);
    restartMotionPath(_state.record ? _state.record->pathName : std::string());
    _elapsed = _previousElapsed = _emitCounter = _burstTimer = 0;
    _loopsDone = 0;
    _active = true;
    _emissionsPaused = false;
    _state.particleCount = 0;
    _subSystems.forEach(&ExtendParticleSystem::resetSystem);
}

void ExtendParticleSystem::stopSystem()
{
    _active = false;
    _emissionsPaused = true;
    // The clock and the loop count are put at their ends, as if the last cycle were over. Unlike
    // resetSystem, this leaves particleCount alone, so living particles stay.
    _elapsed = _state.options.duration;
    _loopsDone = _loopCount;
    _emitCounter = 0;
    _subSystems.forEach(&ExtendParticleSystem::stopSystem);
}

void ExtendParticleSystem::setEmissionsPaused(bool paused)
{
    _emissionsPaused = paused;
    _subSystems.forEach([paused](ExtendParticleSystem& instance) { instance.setEmissionsPaused(paused); });
}

void ExtendParticleSystem::setTexture(engine::Texture2D* texture)
{
    setTextureWithRect(texture, {{}, texture ? texture->getContentSize() : engine::Size()});
}

void ExtendParticleSystem::setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect)
{
    // The blend flag depends on the texture only when that changes, but the coordinates are
    // rewritten even for the same texture, because the rectangle may differ.
    if (std::exchange(_texture, texture) != texture)
        updateBlendFunc();
    initTexCoordsWithRect(rect);
}

void ExtendParticleSystem::setBlendFunc(const BlendFunc& blend)
{
    if (std::exchange(_blendFunc, blend) != blend)
        updateBlendFunc();
}

void ExtendParticleSystem::setBlendAdditive(bool additive)
{
    setBlendFunc(additive ? BlendFunc::additive() : BlendFunc::premultiplied());
}

void ExtendParticleSystem::updateBlendFunc()
{
    // Without a texture the flag keeps its value; setTextureWithRect calls this again once a
    // texture arrives.
    if (_texture) // every texture of the engine is premultiplied
        _opacityModifyRGB = _blendFunc == BlendFunc::premultiplied();
}

void ExtendParticleSystem::setGLProgramState(engine::ProgramState* state)
{
    Node::setGLProgramState(state);
    _subSystems.forEach([state](ExtendParticleSystem& instance) { instance.setGLProgramState(state); });
}

void ExtendParticleSystem::setGLProgramState(Names names, size_t depth, engine::ProgramState* state)
{
    // Only the last name is compared with the emitter's own; earlier steps just go down to the
    // sub-systems of the next name. A depth past the end does nothing.
    if (depth + 1 < names.size()) {
        for (const auto& instance : _subSystems.named(names[depth + 1]))
            instance->setGLProgramState(names, depth + 1, state);
    } else if (depth < names.size() && names[depth] == getName()) {
        setGLProgramState(state);
    }
}

void ExtendParticleSystem::createAndUpdateCreateZoneShow(int index)
{
    if (!_state.record)
        return;
    if (index == kRebuildCreateZone)
        _zoneDisplay.rebuild(*this, _state);
    // The preview position is a percentage of the duration: 50 with a duration of 4 gives 2.
    const float previewTime = ExtendParticleDataManager::getInstance().previewPercent / 100 * _state.options.duration;
    _zoneDisplay.update(_state, previewTime, _elapsed, index != kHideCreateZone);
}

void ExtendParticleSystem::onEnter()
{
    scheduleUpdate(engine::kParticleUpdatePriority);
    Node::onEnter();
    allInstances().push_back(this);
}

void ExtendParticleSystem::onExit()
{
    unscheduleUpdate();
    Node::onExit();
    std::erase(allInstances(), this);
}

void ExtendParticleSystem::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform)
{
    if (!isVisible())
        return;
    const engine::Mat4 transform = parentTransform * getNodeToParentTransform();
    sortChildren();
    for (const auto& child : getChildren())
        child->visit(renderer, transform);
    // The camera test guards only the emitter's own particles; its children have been visited
    // either way.
    if (isSeenByVisitingCamera())
        draw(renderer, transform);
}
