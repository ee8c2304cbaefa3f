#pragma once

#include "board/model/BoardTypes.h"

#include <string_view>

/// How items fall, in board-view units per frame. The game reads them from its game-play table; these are the values
/// that it ships, for a board that plays without the game's data.
struct FallTuning {
    float initialSpeed = 4;
    float acceleration = 0.6f;
    float maxSpeed = 20;
    float portalEntrySpeed = 8;
};

/// What the board needs from the rest of the game: sounds, reports and a little state. This class itself is silent.
class BoardServices {
public:
    virtual ~BoardServices() = default;

    /// Asked when the board is given its services.
    virtual FallTuning fallTuning() const { return {}; }

    /// Once, at full volume.
    virtual void playSound(std::string_view /*path*/) {}
    virtual void trackEvent(std::string_view /*name*/) {}
    virtual void statsLevelPopCount(int /*level*/, std::string_view /*key*/, int /*value*/) {}

    /// The hint stays away while a guide step runs.
    virtual bool isGuideRunning() const { return false; }
    virtual PrevProp getPrevProp() const { return PrevProp::None; }
};
