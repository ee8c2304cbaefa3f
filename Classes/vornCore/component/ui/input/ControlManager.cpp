/*
 * Keeps the on and off states of virtual joysticks and buttons for game logic to poll. Held is
 * written at once, while pulses are posted to the next turn and, when on, post their own end.
 * Buttons also keep Idle in step with the other states. Counts must be set first, since setters
 * ignore an unknown index.
 */
#include "vornCore/component/ui/input/ControlManager.h"

#include "engine/core/Scheduler.h"
#include "vornCore/component/base/Lookup.h"

#include <algorithm>

namespace cc {
namespace {

using ControlState = ControlManager::ControlState;

// Relies on DoubleTap, Pressed and Released standing together at the start of the enum.
bool isPulse(ControlState state)
{
    return state >= ControlState::DoubleTap && state <= ControlState::Released;
}

} // namespace

// Replaces the old joysticks with fresh idle ones; a negative count gives none.
void ControlManager::initJoyControlCount(int count)
{
    _joysticks.assign(size_t(std::max(count, 0)), {});
}

void ControlManager::initButtonControlCount(int count)
{
    _buttons.assign(size_t(std::max(count, 0)), {});
}

void ControlManager::setJoyState(int index, ControlState state, bool on, int x, int y)
{
    if (!_active || !elementAt(_joysticks, index))
        return;
    if (state == ControlState::Held) {
        getJoyState(index, state) = {on, x, y};
    } else if (isPulse(state)) {
        // A press set in turn 1 is on in turn 2 and cleared in turn 3. The index is looked up
        // again each time, so a smaller count set in between does no harm.
        engine::post(_lifetime, [=, this] {
            getJoyState(index, state) = {on, x, y};
            if (on)
                engine::post(_lifetime, [=, this] { getJoyState(index, state) = {}; });
        });
    }
}

void ControlManager::setButtonState(int index, ControlState state, bool on)
{
    if (!_active || !elementAt(_buttons, index))
        return;
    if (state == ControlState::Held) {
        storeButtonState(index, state, on);
    } else if (isPulse(state)) {
        engine::post(_lifetime, [=, this] {
            storeButtonState(index, state, on);
            if (on)
                engine::post(_lifetime, [=, this] { endButtonPulse(index, state); });
        });
    }
}

// Switching a state on ends Idle, but switching one off does not bring it back; that is left to
// the end of a Released pulse or to a reset.
void ControlManager::storeButtonState(int index, ControlState state, bool on)
{
    getButtonState(index, state).on = on;
    if (on)
        getButtonState(index, ControlState::Idle).on = false;
}

void ControlManager::endButtonPulse(int index, ControlState state)
{
    // Held goes off only here, together with the pulse, so both can read as on during the turn of
    // the release.
    if (state == ControlState::Released) {
        getButtonState(index, ControlState::Held).on = false;
        getButtonState(index, ControlState::Idle).on = true;
    }
    getButtonState(index, state).on = false;
}

ControlManager::JoyBaseState& ControlManager::getJoyState(int index, ControlState state)
{
    JoyControlData* joystick = elementAt(_joysticks, index);
    // The spare state is cleared on each such call, so a write through an earlier reference does
    // not show up in the next read.
    return joystick ? (*joystick)[state] : (_noJoystick = {});
}

ControlManager::ButtonBaseState& ControlManager::getButtonState(int index, ControlState state)
{
    ButtonControlData* button = elementAt(_buttons, index);
    return button ? (*button)[state] : (_noButton = {});
}

void ControlManager::setActivate(bool active)
{
    _active = active;
    if (!active)
        reset();
}

// Only the on flags are reset. A joystick keeps its last x and y, so these mean something only
// while the state is on.
void ControlManager::reset()
{
    for (JoyControlData& joystick : _joysticks)
        joystick.reset();
    for (ButtonControlData& button : _buttons)
        button.reset();
}

} // namespace cc
