/*
 * Hands out level configurations from a map that owns them, so a returned pointer lasts until
 * clear().
 */
#include "board/level/LevelDataManager.h"

#include "board/level/LevelMapManager.h"
#include "engine/core/Log.h"

LevelDataManager* LevelDataManager::getInstance()
{
    static LevelDataManager instance;
    return &instance;
}

const LevelConfig* LevelDataManager::getLevelConfigByID(int level)
{
    // An unknown level leaves a null entry, so the next request looks it up again.
    std::unique_ptr<LevelConfig>& config = _configs[level];
    if (config)
        return config.get();
    if (const LevelMapMeta* meta = LevelMapManager::getInstance()->getMeta(level))
        config = LevelConfig::create(level, *meta);
    else
        engine::log("Level %d is not in %s", level, LevelMapManager::kLevelFile);
    return config.get();
}
