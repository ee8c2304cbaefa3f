#pragma once

#include "vornCore/component/particle/data/ExtendParticleData.h"
#include "vornCore/component/particle/data/ParticleTextureData.h"

#include <optional>

namespace cc {

/// A record's dynamic texture, looked up in the data manager. Whatever is not found is null.
struct FlipBook {
    const ParticleDynamicTextrueData* steps = nullptr; ///< never without a step
    const ParticleClipTextureData* clip = nullptr;
    bool isPacked = false;
    const std::vector<engine::Rect>* packedFrames = nullptr;

    static FlipBook of(const ExtendParticleData& record);

    bool isPlayable() const { return steps && clip; }

    // These need a playable book.

    /// The texture coordinates for a particle that has just come to its step. Nothing at other times, or when the
    /// frame does not exist.
    std::optional<engine::Rect> newTexCoords(int step, int ticksLeft, engine::Size texturePixels) const;
    /// Counts one update.
    void advance(int& step, int& ticksLeft) const;
};

} // namespace cc
