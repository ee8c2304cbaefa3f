/*
 * Sets up the UI system on a scene and runs one form in it; the longer variant adds touch
 * particles and a back key listener. The two static helpers look up pop-ups for the scenes' back
 * key handlers.
 */
#include "screens/scenes/FormScene.h"

#include "engine/input/EventDispatcher.h"
#include "screens/GameData.h"
#include "screens/forms/UIFormStandby.h"
#include "vornCore/component/ui/UIManager.h"

using namespace engine;

namespace vorn {

bool FormScene::initWithForm(const std::string& form)
{
    if (!BaseScene::init())
        return false;
    cc::UIManager::getInstance().initUISystem(this);
    cc::UIManager::getInstance().runWithFormByName(form);
    return true;
}

bool FormScene::initWithForm(const std::string& form, std::function<void()> onBackKey)
{
    if (!initWithForm(form))
        return false;
    GameData::addScreenTouchParticle(this);

    KeyListener* listener = KeyListener::create();
    // The handler is moved into the listener, which outlives this call.
    listener->onKeyReleased = [onBackKey = std::move(onBackKey)](KeyCode key) {
        if (key == KeyCode::Back)
            onBackKey();
    };
    EventDispatcher::getInstance().addListener(listener, this);
    return true;
}

bool FormScene::closePopUp(const std::string& name)
{
    cc::UIBase* popUp = cc::UIManager::getInstance().getPopUpForm(name);
    if (popUp)
        popUp->runOutAction();
    return popUp != nullptr;
}

cc::UIBase* FormScene::findIdleStandby()
{
    const auto* standby = cc::UIManager::getInstance().getPopUpForm<UIFormStandby*>("standby");
    // Null means closed or in flight; a caller that must tell them apart asks isPopUpFormExit
    // first, as GameScene does.
    return standby && !standby->isFlying() ? standby->getParentElement() : nullptr;
}

} // namespace vorn
