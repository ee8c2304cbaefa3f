/*
 * Runs the map form, where the back key closes a pop-up it knows or, with none open, asks to quit.
 */
#include "screens/scenes/MainScene.h"

#include "platform/java/ClientSDK.h"
#include "screens/GameData.h"
#include "vornCore/component/ui/UIManager.h"

namespace vorn {

bool MainScene::init()
{
    setOnEnterCallback([] {
        ClientSDK::closeBanner();
        if (GameData::getInstance().transitionReveal)
            GameData::addLeafWhenFirstOpenScene();
    });
    return initWithForm("map", [] {
        if (closePopUp("rate_us") || closePopUp("setting"))
            return;
        // A standby in flight is not found here, but it still counts as open below, so the key
        // does not quit.
        if (cc::UIBase* standby = findIdleStandby())
            standby->runOutAction();
        else if (!cc::UIManager::getInstance().isPopUpFormExit())
            ClientSDK::onQuit();
    });
}

} // namespace vorn
