#pragma once

#include "board/level/LevelConfig.h"

#include <map>

/// Builds each level's configuration when it is first played, and keeps it.
class LevelDataManager {
public:
    static LevelDataManager* getInstance();

    /// Null, with a log line, when the level file has no such level.
    const LevelConfig* getLevelConfigByID(int level);
    /// Forgets what was built: for a host that starts over, perhaps with other files, once no board is left.
    void clear() { _configs.clear(); }

private:
    std::map<int, std::unique_ptr<LevelConfig>> _configs;
};
