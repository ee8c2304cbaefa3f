#pragma once

#include "board/outside/Completion.h"
#include "engine/core/Geometry.h"

#include <string>

namespace cc {
class AniPlayer;
struct AnimationID;
class Rig;
} // namespace cc

namespace engine {
class Action;
class Node;
} // namespace engine

/// Skeletons, particle groups and effect records by name. What is missing is reported and comes back as null; every
/// function here accepts that null, and still calls its callback. Callbacks may be empty.
namespace effects {

inline void notify(const Completion& callback)
{
    if (callback)
        callback();
}

/// Adds `node`, if there is one, and returns it.
engine::Node* place(engine::Node& parent, engine::Node* node, engine::Vec2 position, int z);
/// A plain node whose children fade and tint with it.
engine::Node* createContainer();

cc::Rig* createRig(const std::string& skeleton);
cc::Rig* createLoopingRig(const std::string& skeleton, const std::string& animation);
/// Plays once and then removes itself.
cc::Rig* createPassingRig(const std::string& skeleton, const std::string& animation, Completion done = {});
/// `done` is dropped if another animation cuts this one short. False when there was nothing to play.
bool playOnce(cc::Rig* rig, const std::string& animation, Completion done = {});
/// The same, and the rig is removed just before `done`.
bool playAndRemove(cc::Rig* rig, const std::string& animation, Completion done = {});
void playLoop(cc::Rig* rig, const std::string& animation);
/// `done` is called as the loop starts.
void playThenLoop(cc::Rig* rig, const std::string& first, const std::string& loop, Completion done = {});

engine::Node* createParticles(const std::string& group);

/// Plays once and holds its last pose.
cc::AniPlayer* createPlayer(const cc::AnimationID& animation);
cc::AniPlayer* createPlayer(const std::string& effect);
cc::AniPlayer* removedWhenOver(cc::AniPlayer* player, Completion done = {});

/// The wait is an action of the node's, so it ends with the node.
void runAfter(engine::Node* node, float seconds, Completion step);
/// A straight move that ends at `to` whatever else moves the node meanwhile.
engine::Action* glide(float seconds, engine::Vec2 from, engine::Vec2 to);
/// Jolts a node that stands at its parent's origin, every `interval` seconds. One that is shaking already goes on as it
/// was.
void shakeNode(engine::Node* node, float duration, float interval = 0);

void playSound(const std::string& path);

} // namespace effects
