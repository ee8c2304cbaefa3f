#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class ExtendParticleSystem;

namespace cc {

class ParticleGroup;
class ParticleLayer;

/// Joins the names of a group, a layer and its emitters into a path.
inline std::string joinParticlePath(const std::string& parent, const std::string& name)
{
    return parent + '\\' + name;
}

std::vector<std::string> splitParticlePath(const std::string& path);

/// What the definitions of groups, layers and emitters have in common.
struct ParticleNodeEditorData {
    std::string name;
    std::string pathName; ///< motion path; empty for none
    float x = 0;
    float y = 0;
    int zOrder = 0;

    bool operator==(const ParticleNodeEditorData&) const = default;
};

struct ParticleEmitterEditorData : ParticleNodeEditorData {
    std::string path;                                          ///< the key of its `ExtendParticleData`
    std::map<std::string, ParticleEmitterEditorData> children; ///< they become sub-systems

    /// Notes the path and z-order of every emitter below this one in `descendants`. With `create` it builds this
    /// emitter; without, it notes this one too and gives null.
    ExtendParticleSystem* createParticleEmitter(std::unordered_map<std::string, int>& descendants, ParticleGroup* group,
                                                bool create) const;

    bool operator==(const ParticleEmitterEditorData&) const = default;
};

struct ParticleLayerEditorData : ParticleNodeEditorData {
    std::string path;
    std::map<std::string, ParticleEmitterEditorData> emitters;

    ParticleLayer* createParticleLayer(const std::string& groupName, ParticleGroup* group) const;

    bool operator==(const ParticleLayerEditorData&) const = default;
};

struct ParticleGroupEditorData : ParticleNodeEditorData {
    std::map<std::string, ParticleLayerEditorData> layers;

    ParticleGroup* createParticleGroup() const;
    /// A group that only plays and ends: it never counts as running, and resetting or pausing it reaches no layer.
    ParticleGroup* createParticleGroup(engine::Vec2 position) const;

    bool operator==(const ParticleGroupEditorData&) const = default;
};

} // namespace cc
