#pragma once

#include <string>

namespace engine {
class Node;
}

/// What the call-back types of the action file do when they run. Each takes the action's target, then its parameters.
namespace cc::callbacks {

using engine::Node;

void callHost(Node*, int number);
void runAction(Node* target, int actionId);
void setZOrder(Node* target, int z);

/// A hidden target stays silent.
void playSound(Node* target, const std::string& file);
void playMusic(Node* target, const std::string& file);
void playAnimation(Node* target, const std::string& file, int action);
void playParticles(Node* target, const std::string& group);

void showForm(Node*, const std::string& name);
void removeForm(Node*, const std::string& name);
void openPopUp(Node*, const std::string& name);
/// Closing starts the pop-up's out action; removing is immediate.
void closePopUp(Node*, const std::string& name);
void removePopUp(Node*, const std::string& name);
/// The pop-up that bears the target's form name; the top one for a target that is no UI element.
void closeOwnPopUp(Node* target);
void removeOwnPopUp(Node* target);
void setTouch(Node* target, int enabled);
void runOnElement(Node*, int where, const std::string& form, const std::string& element, int actionId);

} // namespace cc::callbacks
