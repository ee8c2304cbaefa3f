#pragma once

#include "board_view/effects/Effects.h"

namespace cc {
class UIAniBox;
}

/// What the screens add to the board view's ways to play things. Whatever is missing is reported and left out.
namespace effects {

/// The new node; null when the group or the parent is missing.
engine::Node* addParticles(engine::Node* parent, const std::string& group, int z = 0, engine::Vec2 position = {});
cc::Rig* addRig(engine::Node* parent, const std::string& skeleton, int z = 0, engine::Vec2 position = {});

/// As for a rig, with the numbered actions of a box. Each drops what was to follow the action before it.
void playOnce(cc::UIAniBox* box, int action, Completion done = {});
void playLoop(cc::UIAniBox* box, int action);
void playThenLoop(cc::UIAniBox* box, int first, int loop, Completion done = {});
/// Plays `action` once; every end of it, and of `again` after it, starts `again` once more, until the box's next play.
void playOnceThenAgain(cc::UIAniBox* box, int action, int again);
/// In the play state that the box's layout gives it; `done` comes at the first end.
void playAsLaidOut(cc::UIAniBox* box, int action, Completion done);

engine::Vec2 getScreenCenter();

} // namespace effects
