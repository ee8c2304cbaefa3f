#pragma once

#include "board/level/LevelDataManager.h"
#include "board/level/LevelMapManager.h"
#include "tests/support/Paths.h"

#include <fstream>
#include <sstream>

namespace test {

/// The levels of tests/board/soak/levels, compiled by the target `soak-levels`.
/// Levels 1 to kSoakLevelCount hold every playable mode and every mechanic; from kFirstMixedLevel on, all at once.
inline constexpr int kSoakLevelCount = 24;
inline constexpr int kFirstMixedLevel = 17;
/// The levels after those mix specials without a colour and colour bombs with one among locks and blockers. The board
/// plays them; the display has no pictures for specials without a colour.
inline constexpr int kLastColourlessLevel = 28;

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
