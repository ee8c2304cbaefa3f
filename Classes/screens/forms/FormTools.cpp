/*
 * Gives the forms their common steps: opening a pop-up with a follow-up, changing scene, binding
 * buttons, and showing or fading elements. Elements are looked up by name at each call. Work that
 * could destroy the calling form, or that must wait for a pop-up to go, is posted to a later turn.
 */
#include "screens/forms/FormTools.h"

#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "screens/Effects.h"
#include "screens/GameData.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/ui/UICustomBase.h"
#include "vornCore/component/ui/box/UIButton.h"
#include "vornCore/component/ui/label/UILabelFNT.h"

namespace vorn::forms {
namespace {

namespace act = engine::act;

constexpr float kRevealSeconds = 0.5f;
constexpr float kTapHintDelay = 1;

} // namespace

// Both ways out, a pop-up that exits and one that never opened, go through onExit. As that posts,
// the caller has the return value before the closed handler can run.
cc::UIBase* openThen(const std::string& key, engine::Node* owner, Handler closed)
{
    // Posted, because a pop-up also leaves with its scene, when nothing may follow.
    auto onExit = engine::guarded(owner, [owner, closed = std::move(closed)] {
        engine::post(owner, [owner, closed] {
            // When the whole scene goes, the pop-up exits too, but by the next turn the owner is
            // no longer running and the handler is skipped.
            if (owner->isRunning())
                closed();
        });
    });

    cc::UIBase* root = cc::UIManager::getInstance().popUpFormByName(key);
    if (!root) {
        effects::runAfter(owner, 0, onExit);
        return nullptr;
    }
    cc::UIBase* form = cc::UIManager::formAs<cc::UICustomBase*>(root);
    // The root stands in when the pop-up has no form class of its own, so the exit callback always
    // has an element to sit on.
    form = form ? form : root;
    form->setOnExitCallback(onExit);
    return form;
}

void leaveFor(RuntimeConfigManager::GameState state, bool withCurtain)
{
    // The handler that asked for the change can finish first, while its form still exists. Both
    // arguments are copied for the later turn.
    engine::post([=] { RuntimeConfigManager::getInstance().enterToNextScene(state, withCurtain); });
}

cc::UIBase* onTap(cc::UIBase& form, const std::string& button, Handler handler)
{
    auto* found = form.findElement<cc::UIButton>(button);
    if (found)
        found->setTouchEndCallback([handler = std::move(handler)](cc::UIBase*) { handler(); });
    return found;
}

// Disabling comes first, so a second tap cannot arrive while the handler's work is under way.
// Nothing counts the taps: if other code enables the button again, the handler runs again.
cc::UIBase* onFirstTap(cc::UIBase& form, const std::string& button, Handler handler)
{
    return onTap(form, button, [&form, button, handler = std::move(handler)] {
        disable(form, button);
        handler();
    });
}

void setVisible(cc::UIBase& form, const std::string& element, bool visible)
{
    if (cc::UIBase* found = form.findElement(element))
        found->setVisible(visible);
}

void disable(cc::UIBase& form, const std::string& element)
{
    if (cc::UIBase* found = form.findElement(element))
        found->setEnableUserTouch(false);
}

void runGameAction(cc::UIBase& form, const std::string& element, int actionId)
{
    cc::GameActionLibrary::getInstance().runActionByNode(form.findElement(element), actionId);
}

void conceal(cc::UIBase* button)
{
    if (!button)
        return;
    button->setVisible(false);
    button->setEnableUserTouch(false);
}

// Expects touches to be off already, as conceal leaves them, for it does not turn them off itself.
// They come on only when the fade of half a second has ended.
void reveal(cc::UIBase* button)
{
    if (!button)
        return;
    // Made transparent before it is made visible, so that it does not flash up at full strength.
    button->setOpacity(0);
    button->setVisible(true);
    button->runAction(
        act::sequence({act::fadeIn(kRevealSeconds), act::call([button] { button->setEnableUserTouch(true); })}));
}

// The two looks are opposites, so a layout that holds both shows exactly one.
void showLook(cc::UIBase& form, bool afterTeaching)
{
    setVisible(form, "or3", afterTeaching);
    setVisible(form, "or8", !afterTeaching);
}

void showLevelTitles(cc::UIBase& form, int level)
{
    for (const char* name : {"tb1", "tb2"})
        if (auto* title = form.findElement<cc::UILabelFNT>(name))
            title->setString("Level " + std::to_string(level));
}

void addTapHint(cc::UIBase& form, const std::string& holder, bool loop)
{
    if (cc::UIBase* found = form.findElement(holder))
        GameData::addClickRig(found, kTapHintDelay, loop);
}

} // namespace vorn::forms
