#pragma once

#include <cstdint>

namespace cc {

enum class AniPlayState : int32_t {
    Loop = 0,
    Once = 1,
    Over = 2, ///< A clip holds its step and reports play-over on every call; a skeleton loops.
};

/// Only clips can play backward.
enum class AniPlayType : int32_t { Forward = 0, Backward = 1 };

/// The request for an animation player.
struct AnimationID {
    int32_t aniID = -1; ///< Index into the animation file names of the scene settings.
    int32_t actionID = -1;
    int32_t sequenceID = 0;
    bool selfUpdate = true;
    AniPlayState state = AniPlayState::Loop;
    AniPlayType type = AniPlayType::Forward;

    bool operator==(const AnimationID&) const = default;
};

} // namespace cc
