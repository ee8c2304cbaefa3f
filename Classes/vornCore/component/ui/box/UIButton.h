#pragma once

#include "vornCore/component/ui/box/UIAniBox.h"
#include "vornCore/component/ui/input/DoubleTapDetector.h"
#include "vornCore/component/ui/input/TouchMode.h"

namespace cc {

/// An animated box that reacts to presses and fires all six touch callbacks.
class UIButton : public CreateSimpleT<UIButton, UIAniBox> {
public:
    UIButton() = default;
    UIButton(const std::string& form, const std::string& element, const UISourceControlData& data);
    /// Without `fromData` the values after the swallow flag are left to the control that wraps it.
    void initWith(const std::string& form, const std::string& element, const UISourceControlData& data, bool fromData);
    /// As large as the animation's collision box.
    void initWith(const std::string& file, int action, AniPlayState state, TouchMode mode);
    void initWith(int formIndex, int elementIndex, TouchMode mode);

    bool isPressed() const { return _pressed; }

    void setTouchingCallback(Callback callback) override;
    void setTouchDoubleCallback(Callback callback) override;
    void setTouchAndHoldCallback(Callback callback, float seconds) override;
    void setTouchEnable(bool enable) override;
    /// The tick that times holds and double taps.
    void update(float seconds) override;

    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchMoved(const engine::Touch& touch);
    virtual void onTouchEnded(const engine::Touch& touch);
    virtual void onTouchCancel(const engine::Touch& touch);
    virtual void onTouchesBegan(const Touches& touches);
    virtual void onTouchesMoved(const Touches& touches);
    virtual void onTouchesEnded(const Touches& touches);
    virtual void onTouchesCancel(const Touches& touches);

private:
    static constexpr int kDoubleTapTicks = 4;

    void listen(TouchMode mode, bool swallow);
    void bindToGamePad(int index);
    void startTicking();

    void press();
    /// Answers whether it was pressed.
    bool endPress();
    void endTrackedTouch(TouchEvent event);
    bool acceptsAnyFinger() const { return _allTouchesEnabled && acceptsTouches(); }
    void showPressed(bool pressed);

    TouchMode _touchMode = TouchMode::OneByOne;
    bool _allTouchesEnabled = true;
    int _trackedTouch = kNoTouch;
    bool _pressed = false;
    engine::Vec2 _pressPosition;

    int _pressAction = kNoAction;
    int _releaseAction = kNoAction;
    int _clickAction = kNoAction;
    bool _showsPressedAnimation = false;

    DoubleTapDetector _doubleTap{kDoubleTapTicks};
    float _heldSeconds = 0;
    bool _holdFired = false;
};

} // namespace cc
