#pragma once

#include "vornCore/component/particle/data/ExtendParticleData.h"
#include "vornCore/component/particle/data/ParticleEditorData.h"
#include "vornCore/component/particle/data/ParticleTextureData.h"
#include "vornCore/component/particle/data/PathData.h"

namespace cc {

class InputStream;

/// The first file version that holds each addition to the format.
namespace particleVersion {
inline constexpr int kCustomZones = 101;
inline constexpr int kEventsAndFlipBooks = 102;
inline constexpr int kPaths = 103;
inline constexpr int kRebuiltPaths = 104;
inline constexpr int kNameAndFlags = 105;
inline constexpr int kPackedTextures = 106;
inline constexpr int kLatest = kPackedTextures;
} // namespace particleVersion

/// Everything that a particle file holds, by name.
struct ParticleFile {
    int version = 0;
    std::string name;
    std::map<std::string, ExtendParticleData> particleDatas; ///< by path
    std::map<std::string, ParticleGroupEditorData> groups;
    std::map<std::string, ParticleCustomCreateZoneData> createZones;
    std::map<std::string, ParticleClipTextureData> clipTextures;
    std::map<std::string, ParticleDynamicTextrueData> dynamicTextures;
    std::map<std::string, PathData> paths;
    std::map<std::string, PackedInfo> packedInfos;

    bool operator==(const ParticleFile&) const = default;
};

/// The most that one effect may weigh, as `particleWeight` counts: some 20 MB. A heavier group is left out of its file,
/// and an effect spawns no group that would make it and its living spawned groups heavier.
inline constexpr double kHeaviestEffect = 8 * engine::kMaxParticles;

/// The memory that building the group takes, counted in particles: its nodes, the pools of its emitters with an
/// instance of every sub-system in each slot, and the steps that their motion paths build.
double particleWeight(const ParticleGroupEditorData& group, const ParticleFile& file);

/// Of two entries with one name the first is kept. A group heavier than `kHeaviestEffect` is logged and left out. The
/// result is good only if the stream has not failed.
ParticleFile readParticleFile(InputStream& in);

} // namespace cc
