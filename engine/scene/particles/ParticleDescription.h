#pragma once

#include "engine/core/Value.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/particles/ParticleOptions.h"

#include <optional>

namespace engine {

/// A particle effect as a property list describes it (docs/particles.md).
struct ParticleDescription {
    std::string configName;
    int totalParticles = 0;
    ParticleOptions options; ///< a negative duration never ends
    Vec2 sourcePosition;
    BlendFunc blend;
    RefPtr<Texture2D> texture; ///< null when it could not be loaded

    /// `directory`, empty or with its last slash, is where a texture named without a folder lies. Nothing when the
    /// dictionary describes no particles.
    static std::optional<ParticleDescription> parse(const ValueMap& dictionary, const std::string& directory);

    /// Particles a second that keep the pool just full.
    float emissionRate() const { return options.life > 0 ? float(totalParticles) / options.life : 0; }
};

/// The folders of a path with their last slash; empty for a bare name.
inline std::string directoryOf(const std::string& path)
{
    return path.substr(0, path.rfind('/') + 1);
}

} // namespace engine
