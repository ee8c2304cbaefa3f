#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cc {

/// An image that holds many particle pictures, so that different emitters draw in one batch.
struct PackedInfo {
    std::string name;
    std::string imageFile;
    std::map<std::string, std::vector<engine::Rect>> frames; ///< in pixels; several rectangles make a flip-book

    bool operator==(const PackedInfo&) const = default;
};

/// A creation zone given as the pixels of a picture.
struct ParticleCustomCreateZoneData {
    std::string name;
    float originX = 0;
    float originY = 0;
    std::vector<std::uint32_t> points; ///< x in the upper half, y (downwards) in the lower

    bool operator==(const ParticleCustomCreateZoneData&) const = default;
};

/// The frames of a flip-book: an image cut into a grid, or a list of rectangles in the emitter's packed texture.
struct ParticleClipTextureData {
    std::string name;
    std::string textureFile;
    int columns = 0;
    int rows = 0;

    bool operator==(const ParticleClipTextureData&) const = default;
};

struct ParticleDynamicSequenceData {
    int frameIndex = 0;
    int frameCount = 1; ///< how many updates the frame stays

    bool operator==(const ParticleDynamicSequenceData&) const = default;
};

/// Values beyond the named ones hold the first frame too.
enum class FlipBookMode : std::int8_t { Loop, Once, Hold };

/// How a particle steps through the frames of a clip texture.
struct ParticleDynamicTextrueData {
    std::string name;
    FlipBookMode mode = FlipBookMode::Loop;
    bool randomStart = false;
    std::string clipTextureName;
    std::vector<ParticleDynamicSequenceData> sequences;

    bool operator==(const ParticleDynamicTextrueData&) const = default;
};

} // namespace cc
