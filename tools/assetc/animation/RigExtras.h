#pragma once

#include "tools/assetc/animation/Box.h"

namespace assetc {

/// The content of "ANIMATION/<name>.sp", without which a skeleton cannot be played through `cc::AniPlayer`.
struct RigExtras {
    struct SoundKey {
        double time; ///< Seconds. A key at an animation's very start or end never sounds.
        int soundId; ///< A position in the sound list.
    };

    struct Sounds {
        std::string animation;
        std::vector<SoundKey> keys; ///< In order of time.
    };

    struct Action {
        std::string animation;
        Box collisionBox;
        Box attackBox;
    };

    std::string bytes() const;

    std::vector<Sounds> sounds;
    /// Action ids are positions in this list. An animation may be listed twice; its last boxes then hold.
    std::vector<Action> actions;
};

} // namespace assetc
