#pragma once

#include "board_view/effects/Effects.h"

/// What the screens add to the board view's ways to play things. Whatever is missing is reported and left out.
namespace effects {

/// The new node; null when the group or the parent is missing.
engine::Node* addParticles(engine::Node* parent, const std::string& group, int z = 0, engine::Vec2 position = {});
cc::Rig* addRig(engine::Node* parent, const std::string& skeleton, int z = 0, engine::Vec2 position = {});

/// As `playOnce`, and the rig is removed just before `then`.
void playAndRemove(cc::Rig* rig, const std::string& animation, std::function<void()> then = {});

engine::Vec2 getScreenCenter();

} // namespace effects
