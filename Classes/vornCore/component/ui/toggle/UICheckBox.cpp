/*
 * Draws a two-state switch with an unchecked and a checked animation, and turns taps into state
 * changes. A press is accepted in onTouchBegan, judged as a tap in onTouchEnded, and then goes
 * through setChecked, which stores the state, shows it, calls the listeners and starts the action
 * of the new state. That action carries a tag, and while it runs new presses are refused.
 */
#include "vornCore/component/ui/toggle/UICheckBox.h"

#include "engine/action/Action.h"
#include "engine/core/Scheduler.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/ui/box/UIAnimations.h"
#include "vornCore/component/ui/input/TouchMode.h"

namespace cc {
namespace {

enum Value { kStartChecked = 3, kCheckAction, kUncheckAction, kTakesTouches, kDisplay };

/// Marks the check or uncheck action, during which the box takes no touch.
constexpr int kStateActionTag = 102;

} // namespace

UICheckBox::UICheckBox(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    const ControlValues values(data);
    initFromLayout(form, element);
    _players = {addLayoutPlayer(*this, getLayoutValues().firstAnimation(), kOff),
                addLayoutPlayer(*this, getLayoutValues().secondAnimation(), kOn)};
    _display = Display(values.integer(kDisplay));
    applyCommonValues(values);
    _checkAction = values.integer(kCheckAction);
    _uncheckAction = values.integer(kUncheckAction);
    // Forced, because _checked is already false: for a box that starts unchecked,
    // setChecked(false) would return early, and neither showState nor the uncheck action would
    // run.
    setCheckedForce(values.flag(kStartChecked));
    if (values.flag(kTakesTouches))
        bindTouches(listenToTouches(true), this);
}

void UICheckBox::setChecked(bool checked)
{
    if (checked != _checked)
        setChecked(checked, false, false);
}

void UICheckBox::setCheckedWithoutChangeCallFunc(bool checked)
{
    if (checked != _checked)
        setChecked(checked, false, true);
}

// The state is stored and shown before the listeners are called, so they see the new one. _checked
// is read again after them, so the action fits the state they leave.
void UICheckBox::setChecked(bool checked, bool, bool silent)
{
    _checked = checked;
    showState();
    if (!silent)
        onCheckChanged(this);
    runStateAction(_checked ? _checkAction : _uncheckAction);
}

void UICheckBox::showState()
{
    if (_display != Display::Swap && _display != Display::Overlay)
        return;
    // Overlay keeps the unchecked animation visible along with the checked one; Swap shows one of
    // the two.
    if (_players[kOff])
        _players[kOff]->setVisible(!_checked || _display == Display::Overlay);
    if (_players[kOn])
        _players[kOn]->setVisible(_checked);
}

void UICheckBox::runStateAction(int id)
{
    if (id == kNoAction)
        return;
    if (engine::Action* action = runAction(GameActionLibrary::getInstance().getGameActionBy(id)))
        action->setTag(kStateActionTag);
}

void UICheckBox::setAnimationID(const AnimationID& id, int which)
{
    engine::RefPtr<AniPlayer>* slot = elementAt(_players, which);
    if (!slot)
        return;
    if (AniPlayer* old = *slot)
        engine::post(old, [old] { old->removeFromParent(); });
    *slot = addPlayer(*this, AniPlayer::create(id), which);
    if (*slot)
        (*slot)->setPosition(getTouchRect().getCenter());
}

void UICheckBox::setAnchorType(UIAnchorType type)
{
    placeByAnchorType(type);
    for (AniPlayer* player : _players)
        if (player)
            player->setPosition(getTouchRect().getCenter());
}

bool UICheckBox::onTouchBegan(const engine::Touch& touch)
{
    if (!acceptsPress(touch) || getActionByTag(kStateActionTag))
        return false;
    _pressPosition = getWorldOrigin();
    fire(TouchEvent::Enter);
    return true;
}

void UICheckBox::onTouchEnded(const engine::Touch& touch)
{
    if (!isTap(touch, _pressPosition))
        return fire(TouchEvent::Cancel);
    fire(TouchEvent::End);
    // CheckOnly asks for true whatever the state, so a tap on a checked box changes nothing and
    // calls no listener.
    setChecked(_toggleMode == ToggleMode::CheckOnly || !_checked);
}

} // namespace cc
