#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}
namespace cc {
class Rig;
}

/// The screens' one-line ways to play things. Whatever is missing is reported and left out.
namespace effects {

/// Once, at full volume.
void playSound(const std::string& path);

/// The new node; null when the group or the parent is missing.
engine::Node* addParticles(engine::Node* parent, const std::string& group, int z = 0, engine::Vec2 position = {});
cc::Rig* addRig(engine::Node* parent, const std::string& skeleton, int z = 0, engine::Vec2 position = {});

/// Plays the animation on track 0 and calls `then` once: when it completes, or at once when the rig or the animation
/// is missing. It is not called when the rig has gone, or has been given another animation, by then.
void playOnce(cc::Rig* rig, const std::string& animation, std::function<void()> then = {});
/// The same, and the rig is removed just before `then`.
void playAndRemove(cc::Rig* rig, const std::string& animation, std::function<void()> then = {});

engine::Vec2 getScreenCenter();

} // namespace effects
