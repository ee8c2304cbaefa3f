/*
 * Turns touches into the events of a button and shows its pressed look. Both touch modes meet in
 * press and endPress: the one-by-one handlers judge the touch they are given, the all-at-once
 * handlers follow the finger stored in _trackedTouch. A timer, started by the first touching,
 * double or hold callback, drives the events that depend on time. The mode chosen in listen also
 * decides what setTouchEnable switches.
 */
#include "vornCore/component/ui/box/UIButton.h"

#include "engine/action/Actions.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/ui/box/UIAnimations.h"
#include "vornCore/component/ui/input/ControlManager.h"

namespace cc {
namespace {

// Positions in the control data, 3 to 10 in this order; an entry put in between would shift the
// ones after it.
enum Value {
    kPressAction = 3,
    kReleaseAction,
    kAllTouches,
    kPadIndex,
    kClickAction,
    kSwallow,
    kStyle,
    kLanguageImages
};

constexpr const char* kTickKey = "buttonTick";
constexpr float kTickSeconds = 0.05f;
constexpr float kPressedScale = 0.7f;
constexpr float kScaleSeconds = 0.05f;

bool swapsAnimation(int pressStyle)
{
    return pressStyle == 1 || pressStyle == 2;
}

} // namespace

UIButton::UIButton(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    initWith(form, element, data, true);
}

void UIButton::initWith(const std::string& form, const std::string& element, const UISourceControlData& data,
                        bool fromData)
{
    const ControlValues values(data);
    // Set before the base builds the player, which reads it. The base gets false, so it neither
    // overwrites this flag nor takes the press action for a colour.
    setLanguageImages(fromData && values.flag(kLanguageImages));
    UIAniBox::initWith(form, element, data, false);

    _pressAction = values.integer(kPressAction);
    _releaseAction = values.integer(kReleaseAction);
    _clickAction = values.integer(kClickAction);
    _showsPressedAnimation = fromData && swapsAnimation(values.integer(kStyle));
    listen(values.flag(kAllTouches) ? TouchMode::AllAtOnce : TouchMode::OneByOne, values.flag(kSwallow));
    if (const int index = values.integer(kPadIndex); index >= 0)
        bindToGamePad(index);
}

void UIButton::initWith(const std::string& file, int action, AniPlayState state, TouchMode mode)
{
    init();
    adoptPlayer(addPlayer(*this, AniPlayer::create(file, action, 0, true, state)));
    if (getAniPlayer())
        setContentSize(getAniPlayer()->getCollisionBox().size);
    setLayoutRect({{0, 0}, getContentSize()}); // which a change of anchor type goes back to
    listen(mode, true);
}

void UIButton::initWith(int formIndex, int elementIndex, TouchMode mode)
{
    UIAniBox::initWith(formIndex, elementIndex);
    listen(mode, true);
}

void UIButton::listen(TouchMode mode, bool swallow)
{
    _touchMode = mode;
    if (mode == TouchMode::AllAtOnce)
        listenToAllTouches(this);
    else
        bindTouches(listenToTouches(swallow), this);
}

// A press sets Pressed, each tick sets Held, and letting go clears Held and sets Released. Cancel
// does the same as an end, or the pad button would stay held after the finger slides off. A tap
// shorter than one tick may never set Held.
void UIButton::bindToGamePad(int index)
{
    using enum ControlManager::ControlState;
    const auto set = [index](auto state, bool on) { ControlManager::getInstance().setButtonState(index, state, on); };
    const auto letGo = [set](UIBase*) {
        set(Held, false);
        set(Released, true);
    };
    setTouchEnterCallback([set](UIBase*) { set(Pressed, true); });
    setTouchingCallback([set](UIBase*) { set(Held, true); });
    setTouchEndCallback(letGo);
    setTouchCancelCallback(letGo);
    setTouchDoubleCallback([set](UIBase*) { set(DoubleTap, true); });
}

void UIButton::setTouchingCallback(Callback callback)
{
    UIBase::setTouchingCallback(std::move(callback));
    startTicking();
}

void UIButton::setTouchDoubleCallback(Callback callback)
{
    UIBase::setTouchDoubleCallback(std::move(callback));
    startTicking();
}

void UIButton::setTouchAndHoldCallback(Callback callback, float seconds)
{
    UIBase::setTouchAndHoldCallback(std::move(callback), seconds);
    startTicking();
}

void UIButton::startTicking()
{
    // One timer serves all three callbacks; a second one would add the held time twice.
    if (!isScheduled(kTickKey))
        schedule(kTickKey, kTickSeconds, [this](float seconds) { update(seconds); });
}

void UIButton::update(float seconds)
{
    // Comes before the test for a press, so it also runs between two taps, while no finger is
    // down.
    _doubleTap.tick();
    if (!_pressed)
        return;
    fire(TouchEvent::Touching);
    _heldSeconds += seconds;
    // The exchange stands last, so the flag is set only once the threshold is reached. With a
    // threshold of 0.12 and ticks of 0.05 seconds, the hold fires on the third tick, at 0.15, and
    // not again during this press.
    if (hasCallback(TouchEvent::Hold) && _heldSeconds >= getHoldThreshold() && !std::exchange(_holdFired, true))
        fire(TouchEvent::Hold);
}

void UIButton::setTouchEnable(bool enable)
{
    // In this mode the listener stays, so a finger already tracked still gets its release and the
    // pressed look can be undone.
    if (_touchMode == TouchMode::AllAtOnce)
        _allTouchesEnabled = enable;
    else
        UIBase::setTouchEnable(enable);
}

void UIButton::press()
{
    _pressed = true;
    // Remembered for isTap, which needs it at release to tell whether the button itself has moved,
    // as in a scrolling list.
    _pressPosition = getWorldOrigin();
    _heldSeconds = 0;
    _holdFired = false;
    fire(TouchEvent::Enter);
    showPressed(true);
    if (hasCallback(TouchEvent::Double) && _doubleTap.press())
        fire(TouchEvent::Double);
}

// Undoes the pressed look once for each press. A release after the press was cancelled gets false.
bool UIButton::endPress()
{
    const bool wasPressed = std::exchange(_pressed, false);
    if (wasPressed)
        showPressed(false);
    return wasPressed;
}

void UIButton::showPressed(bool pressed)
{
    const int action = pressed ? _pressAction : _releaseAction;
    // A press action may still be running at release, so it is stopped even when no release action
    // replaces it.
    if (action >= 0 || _pressAction >= 0)
        stopAllActions();

    // An action goes before the second animation, and that before scaling to 0.7 and back to 1.
    // Press and release choose separately: with a press action alone, the release falls through to
    // the animation or the scaling.
    if (action >= 0)
        GameActionLibrary::getInstance().runActionByNode(this, action);
    else if (_showsPressedAnimation)
        setAnimationID(getAnimationIdByEditorAniId(pressed ? EditorAniID::Second : EditorAniID::First));
    else
        runAction(engine::act::scaleTo(kScaleSeconds, pressed ? kPressedScale : 1));
}

bool UIButton::onTouchBegan(const engine::Touch& touch)
{
    if (!acceptsPress(touch))
        return false;
    press();
    return true;
}

void UIButton::onTouchMoved(const engine::Touch& touch)
{
    // Leaving the button ends the press for good; sliding back does not renew it, since only a new
    // touch calls press.
    if (!contains(touch))
        onTouchCancel(touch);
}

void UIButton::onTouchEnded(const engine::Touch& touch)
{
    const bool wasPressed = endPress();
    if (!isTap(touch, _pressPosition)) {
        // A finger that slid off and came back may pass isTap, but its press is over, so it fires
        // no End and runs no click action.
        fire(TouchEvent::Cancel);
    } else if (wasPressed) {
        fire(TouchEvent::End);
        GameActionLibrary::getInstance().runActionByNode(this, _clickAction);
    }
}

void UIButton::onTouchCancel(const engine::Touch&)
{
    endPress();
    fire(TouchEvent::Cancel);
}

void UIButton::onTouchesBegan(const Touches& touches)
{
    for (const engine::Touch& touch : touches) {
        // The first finger on the button is followed, and others are ignored until it is let go.
        if (_trackedTouch == kNoTouch && acceptsAnyFinger() && contains(touch)) {
            _trackedTouch = touch.id;
            press();
        }
    }
}

void UIButton::onTouchesMoved(const Touches& touches)
{
    if (const engine::Touch* touch = findTouch(touches, _trackedTouch); touch && !contains(*touch))
        endTrackedTouch(TouchEvent::Cancel);
}

void UIButton::onTouchesEnded(const Touches& touches)
{
    if (const engine::Touch* touch = findTouch(touches, _trackedTouch))
        endTrackedTouch(contains(*touch) ? TouchEvent::End : TouchEvent::Cancel);
}

void UIButton::onTouchesCancel(const Touches& touches)
{
    if (findTouch(touches, _trackedTouch))
        endTrackedTouch(TouchEvent::Cancel);
}

/// A button that was switched off meanwhile fires nothing, but must not stay pressed.
void UIButton::endTrackedTouch(TouchEvent event)
{
    // Freed before the callback runs. Unlike in onTouchEnded, the event comes before endPress, so
    // its callback still finds the button pressed.
    _trackedTouch = kNoTouch;
    if (acceptsAnyFinger())
        fire(event);
    endPress();
}

} // namespace cc
