/*
 * Wires the pause pop-up's buttons: audio switches, leaving for the world map, and a restart by
 * way of the standby pop-up.
 */
#include "screens/forms/UIFormPause.h"

#include "screens/GameData.h"
#include "screens/forms/AudioSwitches.h"
#include "screens/forms/FormTools.h"
#include "screens/forms/UIFormStandby.h"
#include "screens/game/UIFormGame.h"

namespace vorn {

UIFormPause::UIFormPause(cc::CustomControlCreateFuncParameters&& parameters)
{
    initWith(std::move(parameters));
    setHomePosition({getHomePosition().x, UIFormGame::SettingsDelY});
    bindAudioSwitches(*this, "bt8", "bt7");

    forms::onFirstTap(*this, "bt5", [this] {
        forms::disable(*this, "bt4");
        forms::leaveFor(RuntimeConfigManager::GameState::WorldMap);
    });
    forms::onTap(*this, "bt6", [this] {
        runOutAction();
        // The board is still running behind, so the standby pop-up replays the level there and
        // loads no new scene.
        UIFormStandby::open(GameData::getInstance().levelId);
    });
}

} // namespace vorn
