#pragma once

namespace vorn::standing {

/// The highest unlocked level.
int getTopLevel();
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
