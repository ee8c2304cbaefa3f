// The game's global state and its run-time settings.
#include "engine/core/Scheduler.h"
#include "screens/GameData.h"
#include "screens/RuntimeConfigManager.h"
#include "screens/StartupConfig.h"
#include "screens/game/GameServices.h"
#include "screens/game/UIFormGame.h"
#include "tests/support/FreshState.h"
#include "world_map/ScrollMap.h"

namespace {

void reset()
{
    GameData& game = GameData::getInstance();
    // The object itself lives on, so what is scheduled for it has to be taken off separately.
    engine::Scheduler::getInstance().unscheduleAll(&game);
    // Assigns over the singleton in place, so references to it stay valid.
    game = GameData();
    vorn::RuntimeConfigManager::resetInstance();
    StartupConfig::resetInstance();
    vorn::GameServices::resetInstance();
    // Static members, which the resetInstance() calls above need not touch.
    vorn::UIFormGame::SettingsDelY = 0;
    ScrollMap::_firstMapLevelCount = 0;
    ScrollMap::_forTeachingLevelCount = 5;
}

const bool added = test::FreshState::add(test::FreshState::Layer::Game, reset);

} // namespace
