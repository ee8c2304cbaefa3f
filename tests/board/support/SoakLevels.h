#pragma once

#include "board/level/LevelDataManager.h"
#include "board/level/LevelMapManager.h"
#include "tests/support/Paths.h"

#include <fstream>
#include <sstream>

namespace test {

/// The levels of tests/board/soak/levels, compiled by the target `soak-levels`.
/// Levels 1 to kLastMixedLevel hold every playable mode and every mechanic; from kFirstMixedLevel on, all at once.
inline constexpr int kFirstMixedLevel = 17;
inline constexpr int kLastMixedLevel = 24;
/// The levels after those mix specials without a colour and colour bombs with one among locks and blockers.
inline constexpr int kSoakLevelCount = 28;

inline std::string soakLevelFile()
{
    return buildPath("Soak/data/levels.json");
}

inline const LevelConfig& soakLevel(int level)
{
    if (LevelMapManager::getInstance()->getLevelCount() == 0) {
        std::ostringstream text;
        text << std::ifstream(soakLevelFile()).rdbuf();
        LevelMapManager::getInstance()->initialize(text.str());
    }
    return *LevelDataManager::getInstance()->getLevelConfigByID(level);
}

} // namespace test
