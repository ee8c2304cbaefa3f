#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}
namespace cc {
class UIBase;
}

/// What the running game shows.
namespace drive::screen {

/// "preload", "cover", "map", "board" or "loading"; empty before the first frame.
std::string getSceneName();
/// Bottom first.
std::vector<std::string> getPopUpNames();
/// As a main form or as a pop-up.
bool isShown(const std::string& form);

/// An element that would take a touch at its centre now, or null. Of several copies, such as the map's level buttons,
/// it is the one drawn last.
cc::UIBase* findTouchable(const std::string& form, const std::string& element);
/// The same, in one part of the scene.
cc::UIBase* findTouchableBelow(engine::Node& node, const std::string& form, const std::string& element);
/// In the world.
engine::Vec2 getCenter(const cc::UIBase& element);

} // namespace drive::screen
