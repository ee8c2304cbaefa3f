#pragma once

#include "vornCore/component/animation/AniPlayer.h"
#include "vornCore/component/ui/data/ElementData.h"

namespace cc {

/// The request to loop an animation of the layout file from its start.
AnimationID toAnimationID(const LayoutAnimation& animation);

inline bool isPlayable(const AnimationID& id)
{
    return id.aniID >= 0 && id.actionID >= 0;
}

/// Adds a player to a control that loops the animation or holds its frame. Null when there is no such animation.
AniPlayer* addLayoutPlayer(engine::Node& control, const LayoutAnimation& animation, int z = 0);
/// The same for a player that was made by code, or for null.
AniPlayer* addPlayer(engine::Node& control, AniPlayer* player, int z = 0);

} // namespace cc
