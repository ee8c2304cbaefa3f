/*
 * Loads and saves the player's state in three units, progress, settings and scores, each under its
 * own keys of the key-value store. Progress and settings are left to their own objects, while the
 * scores are kept here and stored as one PairList text. A setter changes memory first and then
 * writes the whole unit it touched.
 */
#include "platform/progress/UserManager.h"

#include "engine/io/KeyValueStore.h"
#include "platform/progress/PairList.h"

namespace {

constexpr const char* kScoresKey = "UserDefault_Score";

} // namespace

UserManager& UserManager::getInstance()
{
    static UserManager instance;
    return instance;
}

void UserManager::load()
{
    _progress.load();
    _settings.load();
    // Parsing merges into the map it is given, so it runs on a fresh object: with {3: 1500} in
    // memory and "12_42000," in the store, the result is {12: 42000} alone.
    UserManager loaded; // with no scores, as a new player
    loaded.praseScoreVecDataFromString(engine::KeyValueStore::getInstance().getString(kScoresKey));
    scores = std::move(loaded.scores);
}

void UserManager::save() const
{
    for (const SaveState unit : {SaveState::Progress, SaveState::Settings, SaveState::Scores})
        save(unit);
}

void UserManager::save(SaveState unit) const
{
    switch (unit) {
    case SaveState::Progress:
        return _progress.save();
    case SaveState::Settings:
        return _settings.save();
    case SaveState::Scores:
        return engine::KeyValueStore::getInstance().setString(kScoresKey, scoreVecDataToString());
    }
}

void UserManager::setIsCompleteTeachMap(int level, bool done)
{
    _progress.teachDone[level] = done;
    _progress.save();
}

void UserManager::setUserScore(int level, int score)
{
    scores[level] = score;
    save(SaveState::Scores);
}

int UserManager::getUserScore(int level) const
{
    // at() throws for an absent level, hence the check first. A stored score of 0 still counts as
    // a pass.
    return isLevelPass(level) ? scores.at(level) : 0;
}

std::string UserManager::scoreVecDataToString() const
{
    return PairList::toText(scores);
}

void UserManager::praseScoreVecDataFromString(const std::string& text)
{
    PairList::parseInto(scores, text);
}
