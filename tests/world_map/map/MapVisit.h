#pragma once

#include "board/level/LevelMapManager.h"
#include "engine/core/Log.h"
#include "platform/progress/UserManager.h"
#include "screens/GameData.h"
#include "screens/RuntimeConfigManager.h"
#include "tools/drive/Driver.h"
#include "vornCore/component/ui/container/UIScrollView.h"
#include "world_map/ScrollMap.h"

namespace test {

/// Gives the game exactly that many levels, with stars at 100, 200 and 300 points.
inline void useLevelCount(int count)
{
    LevelMapManager& levels = *LevelMapManager::getInstance();
    std::string file;
    for (int level = 1; level <= count; ++level)
        file += engine::format(R"(%c{"totalLevel": %d, "gameData": {"scoreTargets": [100, 200, 300]}})",
                               level == 1 ? '[' : ',', level);
    levels = {};
    levels.initialize(file + "]");
}

/// The saved state of a player whose newest level is `top`, and who has seen everything on the way there.
inline void reachLevel(int top)
{
    UserManager& user = UserManager::getInstance();
    user.setTopLevelId(top);
    user.setIsFirstTimeEnterGame(false);
    user.setIsFirstTimeEnterMapCover(top == 1);
    user.setIsFirstMapTeachingComplete(top > int(ScrollMap::_forTeachingLevelCount));
    for (int level = 1; level < top; ++level)
        user.setUserScore(level, 100 * (level % 3 + 1));
    GameData::getInstance().levelId = top;
}

/// Leaves behind what the end of a level does when the newest has been won.
inline void winNewestLevel(int score)
{
    UserManager& user = UserManager::getInstance();
    const int level = user.getUserRef().getTopLevelId();
    user.setUserScore(level, score);
    user.setTopLevelId(level + 1);
    GameData::getInstance().levelUnlocked = true;
}

inline ScrollMap& openMap(drive::Driver& driver)
{
    vorn::RuntimeConfigManager::getInstance().enterToNextScene(vorn::RuntimeConfigManager::GameState::WorldMap, false);
    driver.frames(2);
    auto& form = dynamic_cast<cc::UIBase&>(*GameData::getInstance().mapForm);
    return dynamic_cast<ScrollMap&>(*form.findElement("tb1")->getChildren().back());
}

} // namespace test
