/*
 * Turns particle definitions into live nodes. A group builds its layers, a layer its emitters, and
 * an emitter is initialised with the path that keys its data record. Emitters nested below another
 * are not built here: a recursive walk collects their paths, and the layer hands them to the top
 * emitter as sub-systems. The group is created first, since its layers and emitters take it in
 * setUp.
 */
#include "vornCore/component/particle/data/ParticleEditorData.h"

#include "vornCore/component/base/Tools.h"
#include "vornCore/component/particle/ParticleGroup.h"
#include "vornCore/component/particle/ParticleLayer.h"
#include "vornCore/component/particle/emitter/ExtendParticleSystemQuad.h"

namespace cc {

std::vector<std::string> splitParticlePath(const std::string& path)
{
    return Tools::split(path, "\\");
}

ExtendParticleSystem*
ParticleEmitterEditorData::createParticleEmitter(std::unordered_map<std::string, int>& descendants,
                                                 ParticleGroup* group, bool create) const
{
    if (!create)
        descendants.emplace(path, zOrder);
    for (const auto& [childName, child] : children)
        child.createParticleEmitter(descendants, group, false);
    if (!create)
        return nullptr;

    ExtendParticleSystem* emitter = ExtendParticleSystemQuad::create();
    emitter->setUp(*this, group);
    emitter->emitterPath = path;
    emitter->initWithExtendParticalDataNamePath(path);
    return emitter;
}

ParticleLayer* ParticleLayerEditorData::createParticleLayer(const std::string& groupName, ParticleGroup* group) const
{
    ParticleLayer* layer = ParticleLayer::create(joinParticlePath(groupName, name), pathName);
    layer->setUp(*this, group);
    for (const auto& [emitterName, definition] : emitters) {
        std::unordered_map<std::string, int> descendants;
        ExtendParticleSystem* emitter = definition.createParticleEmitter(descendants, group, true);
        // A descendant's path begins with this emitter's, so cutting that and one backslash leaves
        // the relative part: under g\l\e, the path g\l\e\a\b gives the names a and b. The map is
        // unordered, so a child may come before its parent.
        for (const auto& [descendant, unusedZOrder] : descendants)
            emitter->addParticleSystem(splitParticlePath(descendant.substr(definition.path.size() + 1)), 0);
        layer->addEmitter(emitter);
        layer->awaitEmitter(emitter);
    }
    return layer;
}

ParticleGroup* ParticleGroupEditorData::createParticleGroup() const
{
    ParticleGroup* group = ParticleGroup::create();
    // The group becomes its own eventParent; that pointer is weak, so the group does not own
    // itself.
    group->setUp(*this, group);
    group->_motionPathName = pathName;
    for (const auto& [layerName, layer] : layers)
        group->registerLayer(layer.createParticleLayer(name, group));
    return group;
}

ParticleGroup* ParticleGroupEditorData::createParticleGroup(engine::Vec2 position) const
{
    ParticleGroup* group = ParticleGroup::create();
    group->setUp(*this, group, position);
    group->_motionPathName = pathName;
    // Using addLayer, not registerLayer as above, keeps the layers out of the group's resets and
    // pauses.
    for (const auto& [layerName, layer] : layers)
        group->addLayer(layer.createParticleLayer(name, group));
    return group;
}

} // namespace cc
