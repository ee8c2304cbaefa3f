#pragma once

#include "board/model/BoardTypes.h"

#include <string_view>

/// What the board needs from the rest of the game: sounds, reports and a little state. This class itself is silent.
class BoardServices {
public:
    virtual ~BoardServices() = default;

    /// Once, at full volume.
    virtual void playSound(std::string_view /*path*/) {}
    virtual void trackEvent(std::string_view /*name*/) {}
    virtual void statsLevelPopCount(int /*level*/, std::string_view /*key*/, int /*value*/) {}

    /// The hint stays away while a guide step runs.
    virtual bool isGuideRunning() const { return false; }
    virtual PrevProp getPrevProp() const { return PrevProp::None; }
};
