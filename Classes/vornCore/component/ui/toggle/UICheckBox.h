#pragma once

#include "vornCore/component/animation/AniPlayer.h"
#include "vornCore/component/ui/UIBase.h"

namespace cc {

/// A switch that is drawn by two animations.
class UICheckBox : public CreateSimpleT<UICheckBox, UIBase> {
public:
    enum class ToggleMode { Toggle, CheckOnly };

    UICheckBox(const std::string& form, const std::string& element, const UISourceControlData& data);

    /// Called after a change of state, whether by a tap or by code.
    Delegate<void, UIBase*> onCheckChanged;

    bool isChecked() const { return _checked; }
    /// These two do nothing when the state is the same.
    void setChecked(bool checked);
    void setCheckedWithoutChangeCallFunc(bool checked);
    void setCheckedForce(bool checked) { setChecked(checked, false, false); }
    void setChecked(bool checked, bool, bool silent);
    /// What a tap does.
    void setToggleMode(ToggleMode mode) { _toggleMode = mode; }

    /// Replaces the unchecked (0) or the checked (1) animation.
    void setAnimationID(const AnimationID& id, int which);
    void setAnchorType(UIAnchorType type) override;

    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchMoved(const engine::Touch&) {}
    virtual void onTouchEnded(const engine::Touch& touch);
    virtual void onTouchCancel(const engine::Touch&) {}

private:
    enum class Display { Swap, Overlay };
    /// Also their z-orders.
    enum Player { kOff, kOn };

    void showState();
    void runStateAction(int id);

    std::array<engine::RefPtr<AniPlayer>, 2> _players;
    Display _display = Display::Swap;
    ToggleMode _toggleMode = ToggleMode::Toggle;
    int _checkAction = kNoAction;
    int _uncheckAction = kNoAction;
    bool _checked = false;
    engine::Vec2 _pressPosition;
};

} // namespace cc
