/*
 * Runs the battle form and turns the back key into closing a dialog or leaving for the map.
 * closeTopDialog goes first; an open retry pop-up is then left for the map in any case.
 */
#include "screens/scenes/GameScene.h"

#include "screens/GameData.h"
#include "screens/RuntimeConfigManager.h"
#include "vornCore/component/ui/UIManager.h"

namespace vorn {
namespace {

void leaveForMap(cc::UIBase& popUp)
{
    // The exit list changes the scene, so the handler must be in it before the out action starts.
    popUp.exitList += [](cc::UIBase*) {
        RuntimeConfigManager::getInstance().enterToNextScene(RuntimeConfigManager::GameState::WorldMap, true);
    };
    popUp.runOutAction();
}

} // namespace

bool GameScene::init()
{
    setOnEnterCallback([] { GameData::addLeafWhenFirstOpenScene(); });
    return initWithForm("battleui", [] {
        closeTopDialog();
        if (cc::UIBase* retry = cc::UIManager::getInstance().getPopUpForm("retry")) {
            // Cleared first, so that no earlier exit handler runs beside the change to the map.
            retry->exitList.clear();
            leaveForMap(*retry);
        }
    });
}

void GameScene::closeTopDialog()
{
    const cc::UIManager& ui = cc::UIManager::getInstance();
    if (closePopUp("rate_us"))
        return;
    // A standby in flight uses up the key: the pause pop-up is not tried.
    if (ui.isPopUpFormExit("standby")) {
        if (cc::UIBase* standby = findIdleStandby())
            leaveForMap(*standby);
    } else if (cc::UIBase* pause = ui.getPopUpForm("pause")) {
        pause->exitList.clear();
        pause->runOutAction();
    }
}

} // namespace vorn
