/*
 * Answers questions about the player's progress by combining the saved user data, the level table
 * and the map's count of teaching levels. It stores nothing, so each call reflects the current
 * progress.
 */
#include "screens/forms/Standing.h"

#include "board/level/LevelMapManager.h"
#include "platform/progress/UserManager.h"
#include "world_map/ScrollMap.h"

#include <algorithm>

namespace vorn::standing {

const UserRef& progress()
{
    return UserManager::getInstance().getUserRef();
}

int getTopLevel()
{
    return progress().getTopLevelId();
}

int getLastLevel()
{
    constexpr int kMostLevels = 1000;
    return std::min(LevelMapManager::getInstance()->getLevelCount(), kMostLevels);
}

int getStars(int level)
{
    return getStars(level, UserManager::getInstance().getUserScore(level));
}

int getStars(int level, int score)
{
    const LevelMapMeta* meta = LevelMapManager::getInstance()->getMeta(level);
    return meta ? meta->getStars(score) : 0;
}

int getTeachingLevelCount()
{
    return int(ScrollMap::_forTeachingLevelCount);
}

int getLevelsPastTeaching()
{
    // The subtraction may wrap, and the cast back to int makes it negative again: with 5 teaching
    // levels, top level 3 gives -2 and top level 6 gives 1.
    return int(unsigned(getTopLevel()) - ScrollMap::_forTeachingLevelCount);
}

} // namespace vorn::standing
