#pragma once

#include <functional>
#include <string>

namespace cc {
class Rig;
class UIAniBox;
class UIBase;
} // namespace cc
namespace engine {
class Node;
}
class UserRef;

/// What the parts of the world map share.
namespace world_map {

using Done = std::function<void()>;

const UserRef& progress();
/// The last level that exists, and at most 1000.
int lastLevel();
int teachingLevelCount();

/// Does nothing without a rig.
void playLoop(cc::Rig* rig, const std::string& animation);
/// Plays `first` once and then `loop`, calling `then` in between; at once when the rig or the animation is missing.
void playThenLoop(cc::Rig* rig, const std::string& first, const std::string& loop, Done then = {});

/// The same for the numbered actions of a box. Each drops what was to follow the action before it.
void playLoop(cc::UIAniBox* box, int action);
void playOnce(cc::UIAniBox* box, int action, Done then = {});
void playThenLoop(cc::UIAniBox* box, int first, int loop);

/// An action of the node's, so it ends with the node.
void runAfter(engine::Node* node, float seconds, Done step);

/// Opens a pop-up and gives its form object, or its root when it has no class; null when there is no such form.
/// `closed` is called once it has gone, or never came, provided that `owner` is still on screen.
cc::UIBase* popUpThen(const std::string& name, engine::Node* owner, Done closed);
void openStandby(int level);

} // namespace world_map
