#pragma once

#include "engine/scene/particles/ParticleOptions.h"
#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/particle/data/EventData.h"
#include "vornCore/component/particle/data/TimeLine.h"

#include <map>
#include <string>
#include <vector>

namespace cc {

enum class CreateZoneShape : std::int8_t { Rectangle, Ellipse, Custom };

/// Which channels move from the start colour to the end colour.
enum class ParticleColorMode : std::int8_t { All, None, AlphaOnly, ColorOnly };

/// The record that describes one emitter.
struct ExtendParticleData {
    using TimeLineType = cc::TimeLineType;
    using TimeLine = cc::TimeLine;
    using TimeLinePropertyData = cc::TimeLinePropertyData;

    engine::ParticleMode emitterMode = engine::ParticleMode::Gravity;
    CreateZoneShape createZoneShape = CreateZoneShape::Rectangle;
    engine::ParticlePositionType positionType = engine::ParticlePositionType::Free;
    ParticleColorMode colorMode = ParticleColorMode::All;
    bool zoneEdgeOnly = false;
    bool sameStartColor = false; ///< within one emission
    bool sameStartSize = false;  ///< within one emission
    bool keepSize = false;
    bool inheritParentAngle = false; ///< for a sub-system: from the particle that it follows
    bool inheritParentSpeed = false;
    bool inheritParentColor = false;
    bool fanEmission = false; ///< the particles of one emission leave at evenly spaced angles
    float duration = 1;       ///< of one cycle, in seconds
    bool loop = true;
    bool rotationIsDir = false;
    bool separateSizeXY = false;
    bool removeWhenFinished = false;
    bool continuousEmission = true; ///< false: bursts
    int loopCount = 1;              ///< cycles to run when `loop` is false
    int totalParticles = 20;
    std::string name;
    std::string path; ///< group, layer and emitter names joined by backslashes
    int blendSrc = 0;
    int blendDst = 0;
    int storedBlendSrc = 0;
    int storedBlendDst = 0;
    std::string textureFile; ///< an image, or a frame of the packed texture
    std::string packedTextureName;
    std::string deathGroupName;
    std::string customZoneName;
    std::string dynamicTextureName;
    std::string pathName; ///< motion path
    std::map<TimeLineType, TimeLine> timeLines;
    std::vector<EventData> emitterEvents;
    std::vector<EventData> particleEvents;

    /// Null when the record has no such curve.
    const TimeLine* getTimeLineByType(TimeLineType type) const { return valueAt(timeLines, type); }

    bool operator==(const ExtendParticleData&) const = default;
};

} // namespace cc
