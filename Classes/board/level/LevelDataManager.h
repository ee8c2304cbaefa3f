#pragma once

#include "board/level/LevelConfig.h"

#include <map>

/// Builds each level's configuration when it is first played, and keeps it for the process: it comes from the level
/// file, which is the same for every game of a process.
class LevelDataManager {
public:
    static LevelDataManager* getInstance();

    /// Null, with a log line, when the level file has no such level.
    const LevelConfig* getLevelConfigByID(int level);
    /// Forgets what was built, once no board is left.
    void clear() { _configs.clear(); }

private:
    std::map<int, std::unique_ptr<LevelConfig>> _configs;
};
