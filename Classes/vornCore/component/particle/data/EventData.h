#pragma once

#include <string>

namespace cc {

/// The event types that have a built-in handler.
inline constexpr int kParticleEventSound = 0;
inline constexpr int kParticleEventSpawn = 1;

/// Something that happens at a point of an emitter's cycle, of a particle's life or of a motion path.
struct EventData {
    float type = 0;    ///< a whole number: the key of the handler
    float percent = 0; ///< unused on a motion path
    std::string groupName;
    int value = 0;
    float amount = 0;
    std::string soundName;

    bool operator==(const EventData&) const = default;
};

} // namespace cc
