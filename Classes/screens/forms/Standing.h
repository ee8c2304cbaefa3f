#pragma once

#include "platform/progress/UserRef.h"

/// Where the player stands among the levels.
namespace vorn::standing {

const UserRef& progress();
/// The highest unlocked level.
int getTopLevel();
/// The last level that exists, and at most 1000.
int getLastLevel();
/// For the level's best score.
int getStars(int level);
/// For that score in the level; 0 for a level that does not exist.
int getStars(int level, int score);

int getTeachingLevelCount();
/// How far the top level lies beyond the teaching levels: 1 for the first level after them, 0 or less within them.
int getLevelsPastTeaching();

inline bool isAfterTeaching()
{
    return getLevelsPastTeaching() > 0;
}

/// The first level after the teaching levels is still free of interstitials.
inline bool seesInterstitials()
{
    return getLevelsPastTeaching() > 1;
}

} // namespace vorn::standing
