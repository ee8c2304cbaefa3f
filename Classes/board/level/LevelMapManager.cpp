/*
 * Turns the text of a level file into records keyed by level number and answers lookups on them.
 * The top-level array is cut into one JSON text per element, and a fresh LevelMapMeta reads each
 * text and is stored if it holds level data. Lookups find nothing until initialize has run.
 */
#include "board/level/LevelMapManager.h"

#include "board/level/LevelJson.h"
#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"

#include <algorithm>

bool LevelMapMeta::fromJson(const char* json)
{
    rapidjson::Document record;
    engine::parseJson(record, json);
    // Read before the rest, because the later log lines and the map key use this number.
    if (const auto* number = findMember(record, "totalLevel")) {
        if (number->IsInt())
            levelNumber = totalLevel = number->GetInt();
        else
            logLevelFault(levelNumber, "totalLevel", "is not an integer");
    }

    const auto* data = findMember(record, "gameData");
    if (!data || !data->IsObject()) {
        logLevelFault(levelNumber, "gameData", "is missing, so the level is left out");
        return false;
    }
    gameData.fromJson(toCompactJson(*data).c_str(), levelNumber);

    const std::vector<int>& targets = gameData.scoreTargets;
    if (targets.size() < starScores.size())
        logLevelFault(levelNumber, "scoreTargets", "has fewer than three scores");
    // Two targets {100, 200} give 100, 200, 200. With no targets the body must not run, as size()
    // - 1 would wrap around; the scores then keep their values.
    for (size_t star = 0; star < starScores.size() && !targets.empty(); ++star)
        starScores[star] = targets[std::min(star, targets.size() - 1)];
    // Set only for exactly four targets; five give 0.
    fourthScore = targets.size() == starScores.size() + 1 ? targets.back() : 0;
    return true;
}

int LevelMapMeta::getStars(int score) const
{
    // Counts down from the top star: with {100, 200, 300}, 250 fails 300 but reaches 200, so 2
    // stars. An equal score earns the star.
    int stars = int(starScores.size());
    while (stars > 0 && score < starScores[size_t(stars - 1)])
        --stars;
    return stars;
}

LevelMapManager* LevelMapManager::getInstance()
{
    static LevelMapManager instance;
    return &instance;
}

void LevelMapManager::initialize(const std::string& json, std::string_view source)
{
    std::vector<std::string> records;
    deserialize(json.c_str(), records);
    if (records.empty())
        engine::log("%.*s holds no levels", int(source.size()), source.data());
    // Of two records with the same number the later one wins, and stored levels that this text
    // lacks stay.
    for (const std::string& record : records)
        if (LevelMapMeta meta; meta.fromJson(record.c_str()))
            _levels[meta.levelNumber] = std::move(meta);
}

void LevelMapManager::deserialize(const char* json, std::vector<std::string>& out)
{
    rapidjson::Document document;
    if (!engine::parseJson(document, json) || !document.IsArray())
        return;
    for (const auto& record : document.GetArray())
        out.push_back(toCompactJson(record));
}

const LevelMapMeta* LevelMapManager::getMeta(int level) const
{
    // The pointer leads into the map: adding other levels leaves it valid, clear() does not.
    const auto found = _levels.find(level);
    return found == _levels.end() ? nullptr : &found->second;
}

GameModeId LevelMapManager::getLevelGameModeByName(std::string_view name)
{
    // The position in allGameMode is the enumerator's value, so both must keep the same order:
    // "DigTime" is at 5. Case counts, and an unknown name gives None.
    const auto found = std::ranges::find(allGameMode, name);
    return found == allGameMode.end() ? GameModeId::None : GameModeId(found - allGameMode.begin());
}

GameModeId LevelMapManager::getGameModeType(int level) const
{
    const LevelMapMeta* meta = getMeta(level);
    return meta ? getLevelGameModeByName(meta->gameData.gameModeName) : GameModeId::None;
}
