#pragma once

#include "engine/text/Label.h"
#include "vornCore/component/ui/box/UIButton.h"

namespace cc {

/// A button with a skill's animation, a mask and a count on it, which follow the requested state once a frame.
class UISkillButton : public CreateT<UISkillButton, UIBase> {
public:
    /// May change the requested skill animation and the extra value.
    using StateCallback = std::function<void(UISkillButton*, AnimationID& skill, int& extraValue)>;

    UISkillButton() = default;
    UISkillButton(const std::string& form, const std::string& element, const UISourceControlData& data);
    void initWith(const std::string& form, const std::string& element, const UISourceControlData& data);
    void initWith(const std::string& file, int action, const AnimationID& skill, const AnimationID& mask,
                  const std::string& font, TouchMode mode);
    void initWith(int formIndex, int elementIndex, const std::string& font, TouchMode mode);

    void setStateCallback(StateCallback callback) { _stateCallback = std::move(callback); }
    void setCooling(bool cooling) { _requested.cooling = cooling; }
    /// Shown while above 0.
    void setCount(int count) { _requested.count = count; }
    UIButton* getButton() const { return _button; }
    engine::Label* getCountLabel() const { return _countLabel; }

    void update(float seconds) override;
    void setContentSize(engine::Size size) override;
    void setVisible(bool visible) override;

    void setTouchEnterCallback(Callback callback) override { _button->setTouchEnterCallback(std::move(callback)); }
    void setTouchingCallback(Callback callback) override { _button->setTouchingCallback(std::move(callback)); }
    void setTouchEndCallback(Callback callback) override { _button->setTouchEndCallback(std::move(callback)); }
    void setTouchDoubleCallback(Callback callback) override { _button->setTouchDoubleCallback(std::move(callback)); }
    void setTouchCancelCallback(Callback callback) override { _button->setTouchCancelCallback(std::move(callback)); }
    void setTouchEnable(bool enable) override { _button->setTouchEnable(enable); }
    bool isTouchEnable() const override { return _button->isTouchEnable(); }
    void setEnableUserTouch(bool enable) override { _button->setEnableUserTouch(enable); }
    bool getEnableUserTouch() const override { return _button->getEnableUserTouch(); }

private:
    struct State {
        AnimationID skill;
        bool cooling = false;
        int count = 0;
    };

    void assemble(AniPlayer* mask, const std::string& font);
    void showSkill();

    engine::RefPtr<UIButton> _button = UIButton::create();
    engine::RefPtr<AniPlayer> _skillPlayer;
    engine::RefPtr<AniPlayer> _mask;
    engine::RefPtr<engine::Label> _countLabel;
    State _requested;
    State _shown;
    int _extraValue = 0;
    StateCallback _stateCallback;
};

} // namespace cc
