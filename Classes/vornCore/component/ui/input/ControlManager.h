#pragma once

#include "engine/core/Lifetime.h"
#include "vornCore/component/base/SingletonT.h"

#include <array>
#include <vector>

namespace cc {

/// The state of a virtual game pad: buttons and joysticks write it, game logic polls it once a frame.
///
/// The first three states are pulses. They come on with the next turn of the game thread and go off with the turn
/// after, so that each is seen exactly once.
///
/// No form of the game configures a pad, so the states stay as a new process has them.
class ControlManager : public SingletonT<ControlManager> {
public:
    enum class ControlState { DoubleTap, Pressed, Released, Held, Idle };

    struct JoyBaseState {
        bool on = false;
        int x = 0;
        int y = 0;
    };

    struct ButtonBaseState {
        bool on = false;
    };

    template <class State>
    class ControlData {
    public:
        ControlData() { reset(); }
        State& operator[](ControlState state) { return _states.at(static_cast<std::size_t>(state)); }

        void reset()
        {
            for (State& state : _states)
                state.on = false;
            (*this)[ControlState::Idle].on = true;
        }

    private:
        std::array<State, static_cast<std::size_t>(ControlState::Idle) + 1> _states;
    };

    using JoyControlData = ControlData<JoyBaseState>;
    using ButtonControlData = ControlData<ButtonBaseState>;

    void initJoyControlCount(int count);
    void initButtonControlCount(int count);

    /// Ignored while inactive, and for an index that is not configured.
    void setJoyState(int index, ControlState state, bool on, int x, int y);
    void setButtonState(int index, ControlState state, bool on);

    /// An index that is not configured reads as off.
    JoyBaseState& getJoyState(int index, ControlState state);
    ButtonBaseState& getButtonState(int index, ControlState state);
    bool testJoyState(int index, ControlState state) { return getJoyState(index, state).on; }
    bool testButtonState(int index, ControlState state) { return getButtonState(index, state).on; }

    void setActivate(bool active);
    void reset();

private:
    void storeButtonState(int index, ControlState state, bool on);
    void endButtonPulse(int index, ControlState state);

    engine::Lifetime _lifetime;
    bool _active = true;
    std::vector<JoyControlData> _joysticks;
    std::vector<ButtonControlData> _buttons;
    JoyBaseState _noJoystick;
    ButtonBaseState _noButton;
};

} // namespace cc
