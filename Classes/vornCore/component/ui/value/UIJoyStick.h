#pragma once

#include "vornCore/component/ui/UIBase.h"
#include "vornCore/component/ui/input/DoubleTapDetector.h"
#include "vornCore/component/ui/input/TouchMode.h"

namespace cc {

/// A virtual stick that follows a finger within a circle.
class UIJoyStick : public CreateSimpleT<UIJoyStick, UIBase> {
public:
    UIJoyStick() = default;
    UIJoyStick(const std::string& form, const std::string& element, const UISourceControlData& data);
    /// Either picture may be null. The circle is as wide as `size`.
    void initWith(engine::Node* base, engine::Node* stick, engine::Vec2 center, engine::Size size, TouchMode mode);
    void initWith(int formIndex, int elementIndex, TouchMode mode);

    /// It starts active.
    void Active();
    void InActive();
    bool isTouching() const { return _trackedTouch != kNoTouch; }

    /// Clockwise from up, from 0 to 360.
    float getDegree() const;
    /// A unit vector, or zero at rest.
    engine::Vec2 getDirection() const;
    /// From 0 to 100, by the square of the distance from the centre.
    int getStrength() const;

    void update(float seconds) override;

    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchMoved(const engine::Touch& touch);
    virtual void onTouchEnded(const engine::Touch& touch);
    virtual void onTouchCancel(const engine::Touch& touch) { onTouchEnded(touch); }
    virtual void onTouchesBegan(const Touches& touches);
    virtual void onTouchesMoved(const Touches& touches);
    virtual void onTouchesEnded(const Touches& touches);
    virtual void onTouchesCancel(const Touches& touches) { onTouchesEnded(touches); }

protected:
    /// The stick's animation is a parameter, since kinds of joystick find it in different places.
    void initFromData(const std::string& form, const std::string& element, const ControlValues& values,
                      const LayoutAnimation& stick);

private:
    static constexpr int kDoubleTapTicks = 19;

    void buildFromLayout(const LayoutValues& layout, const LayoutAnimation& stick, TouchMode mode);
    void bindToGamePad(int index);
    void letGo();

    std::array<engine::RefPtr<engine::Node>, 2> _pictures;
    engine::RefPtr<engine::Listener> _listener;
    TouchMode _touchMode = TouchMode::OneByOne;
    engine::Vec2 _offset;
    float _radius = 0;
    int _trackedTouch = kNoTouch;
    DoubleTapDetector _doubleTap{kDoubleTapTicks};
};

} // namespace cc
