#include "vornCore/component/ui/value/UIJoyStick.h"

#include "vornCore/component/base/Tools.h"
#include "vornCore/component/ui/box/UIAnimations.h"
#include "vornCore/component/ui/input/ControlManager.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace cc {
namespace {

using engine::Vec2;

enum Value { kPadIndex = 3 };

constexpr float kRoughPi = 3.14f;
/// Keeps a stick on its circle from reading 99 through rounding.
constexpr float kStrengthSlack = 0.001f;

} // namespace

UIJoyStick::UIJoyStick(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    initFromData(form, element, ControlValues(data), LayoutValues(form, element).secondAnimation());
}

void UIJoyStick::initFromData(const std::string& form, const std::string& element, const ControlValues& values,
                              const LayoutAnimation& stick)
{
    setUIElementName(form, element);
    buildFromLayout(getLayoutValues(), stick, TouchMode::OneByOne);
    setActionIds(values.integer(ControlValues::kEnterAction), values.integer(ControlValues::kOutAction));
    if (const int index = values.integer(kPadIndex); index >= 0)
        bindToGamePad(index);
}

void UIJoyStick::initWith(int formIndex, int elementIndex, TouchMode mode)
{
    const LayoutValues layout(formIndex, elementIndex);
    buildFromLayout(layout, layout.secondAnimation(), mode);
}

void UIJoyStick::buildFromLayout(const LayoutValues& layout, const LayoutAnimation& stick, TouchMode mode)
{
    const auto [origin, size] = layout.rect();
    const Vec2 center = origin + Vec2(int(size.width) / 2, int(size.height) / 2);
    initFromLayout(layout);
    engine::Node* base = addLayoutPlayer(*this, layout.firstAnimation());
    initWith(base, addLayoutPlayer(*this, stick), Tools::ConvertPointFromGL(center), size, mode);
}

void UIJoyStick::initWith(engine::Node* base, engine::Node* stick, Vec2 center, engine::Size size, TouchMode mode)
{
    init();
    placeAt(center);
    setContentSize({size.width, size.width});
    _radius = size.width / 2;
    _touchMode = mode;
    _pictures = {base, stick};
    for (engine::Node* picture : _pictures) {
        if (picture) {
            picture->setPosition(0, 0);
            addChild(picture);
        }
    }
    Active();
    scheduleUpdate();
}

void UIJoyStick::bindToGamePad(int index)
{
    using enum ControlManager::ControlState;
    const auto report = [this, index](ControlManager::ControlState state) {
        return [=, this](UIBase*) {
            ControlManager::getInstance().setJoyState(index, state, true, int(getDegree()), getStrength());
        };
    };
    setTouchDoubleCallback(report(DoubleTap));
    setTouchEnterCallback(report(Pressed));
    setTouchingCallback(report(Held));
    setTouchEndCallback([index, reportRelease = report(Released)](UIBase* stick) {
        ControlManager::getInstance().setJoyState(index, Held, false, 0, 0);
        reportRelease(stick);
    });
}

void UIJoyStick::Active()
{
    if (_listener)
        return;
    _doubleTap.reset();
    _listener =
        _touchMode == TouchMode::AllAtOnce ? listenToAllTouches(this) : bindTouches(listenToTouches(true), this);
}

void UIJoyStick::InActive()
{
    if (const auto listener = std::exchange(_listener, nullptr))
        engine::EventDispatcher::getInstance().removeListener(listener);
    if (isTouching()) // the end of that touch will not arrive
        letGo();
}

float UIJoyStick::getDegree() const
{
    const float degree = std::atan2(_offset.x, _offset.y) * 180 / kRoughPi;
    return degree < 0 ? degree + 360 : degree;
}

Vec2 UIJoyStick::getDirection() const
{
    return _offset == Vec2(0) ? _offset : glm::normalize(_offset);
}

int UIJoyStick::getStrength() const
{
    return _radius > 0 ? int(100 * glm::dot(_offset, _offset) / (_radius * _radius) + kStrengthSlack) : 0;
}

void UIJoyStick::update(float)
{
    _doubleTap.tick();
    for (engine::Node* picture : _pictures)
        if (picture)
            picture->setPosition((picture->getPosition() + _offset) / 2.f);
    if (isTouching())
        fire(TouchEvent::Touching);
}

bool UIJoyStick::onTouchBegan(const engine::Touch& touch)
{
    const Vec2 offset = convertToNodeSpace(touch.location);
    if (isTouching() || !(glm::length(offset) <= _radius))
        return false;
    _trackedTouch = touch.id;
    _offset = offset;
    fire(TouchEvent::Enter);
    if (_doubleTap.press())
        fire(TouchEvent::Double);
    return true;
}

void UIJoyStick::onTouchMoved(const engine::Touch& touch)
{
    _offset = convertToNodeSpace(touch.location);
    if (glm::length(_offset) > _radius)
        _offset = getDirection() * _radius;
}

void UIJoyStick::onTouchEnded(const engine::Touch&)
{
    letGo();
}

void UIJoyStick::letGo()
{
    _offset = {};
    _trackedTouch = kNoTouch;
    fire(TouchEvent::End);
}

void UIJoyStick::onTouchesBegan(const Touches& touches)
{
    for (const engine::Touch& touch : touches)
        onTouchBegan(touch);
}

void UIJoyStick::onTouchesMoved(const Touches& touches)
{
    if (const engine::Touch* touch = findTouch(touches, _trackedTouch))
        onTouchMoved(*touch);
}

void UIJoyStick::onTouchesEnded(const Touches& touches)
{
    if (const engine::Touch* touch = findTouch(touches, _trackedTouch))
        onTouchEnded(*touch);
}

} // namespace cc
