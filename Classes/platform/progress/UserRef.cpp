/*
 * Moves the progress fields and the sound switches between memory and the key-value store. Two
 * tables pair the plain numbers and flags with their keys, and both load and save walk them, so
 * the two directions stay in step; the guide map and the first-play date are handled separately.
 * Loading progress builds a complete object before it replaces the current one. The settings class
 * holds no values and works directly on the sound manager.
 */
#include "platform/progress/UserRef.h"

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "platform/progress/PairList.h"
#include "vornCore/component/sound/SoundManager.h"

using engine::KeyValueStore;

namespace {

// A store key with a pointer to the member it belongs to. A new int or bool field is loaded and
// saved once it has a row in the table of its type.
template <class T>
struct SavedField {
    const char* key;
    T UserRef::*member;
};

constexpr const char* kTopLevelKey = "UserDefault_TopLevelId";
// Renaming a key abandons the value already saved under it: the next load finds nothing and takes
// the new player's value.
constexpr SavedField<int> kNumbers[] = {
    {"UserDefault_MapId", &UserRef::mapId},
    {kTopLevelKey, &UserRef::topLevelId},
};
constexpr SavedField<bool> kFlags[] = {
    {"UserDefault_isFirstTimeEnterMapCover", &UserRef::isFirstTimeEnterMapCover},
    {"UserDefault_isFirstMapTeachingComplete", &UserRef::isFirstMapTeachingComplete},
    {"UserDefault_isFirstTimeEnterGame", &UserRef::isFirstTimeEnterGame},
    {"UserDefault_isFirstTimeCreatePrePropNode", &UserRef::isFirstTimeCreatePrePropNode},
};
constexpr const char* kTeachKey = "UserDefault_TeachVec";
constexpr const char* kFirstPlayKey = "UserDefault_dateOfFirstPlay";
constexpr const char* kMusicKey = "UserDefault_Music";
constexpr const char* kSoundKey = "UserDefault_Sound";

} // namespace

void UserRef::load()
{
    const KeyValueStore& store = KeyValueStore::getInstance();
    const UserRef newPlayer;
    UserRef loaded = newPlayer;
    for (const auto& [key, member] : kNumbers)
        loaded.*member = store.getInt(key, newPlayer.*member);
    // A stored 0 or -4 becomes 1, but in memory only; the store keeps the old value until the next
    // save.
    if (loaded.topLevelId < newPlayer.topLevelId) {
        // Else every level would stay locked.
        engine::log("%s holds \"%s\", which is no level: reading it as %d", kTopLevelKey,
                    store.getString(kTopLevelKey).c_str(), newPlayer.topLevelId);
        loaded.topLevelId = newPlayer.topLevelId;
    }
    for (const auto& [key, member] : kFlags)
        loaded.*member = store.getBool(key, newPlayer.*member);
    // Parsing adds to the map, which is still empty here because loaded began as a new player.
    loaded.parseTeachVecDataFromString(store.getString(kTeachKey));
    loaded.dateOfFirstPlay = store.getString(kFirstPlayKey, newPlayer.dateOfFirstPlay);
    *this = std::move(loaded);
}

void UserRef::save() const
{
    KeyValueStore& store = KeyValueStore::getInstance();
    for (const auto& [key, member] : kNumbers)
        store.setInt(key, this->*member);
    for (const auto& [key, member] : kFlags)
        store.setBool(key, this->*member);
    store.setString(kTeachKey, teachVecDataToString());
    store.setString(kFirstPlayKey, dateOfFirstPlay);
}

std::string UserRef::teachVecDataToString() const
{
    return PairList::toText(teachDone);
}

void UserRef::parseTeachVecDataFromString(const std::string& text)
{
    PairList::parseInto(teachDone, text);
}

void UserExtendRef::load()
{
    cc::SoundManager& sound = cc::SoundManager::getInstance();
    // A missing key counts as switched on, for music and sound alike.
    sound.setMusicCanPlay(KeyValueStore::getInstance().getBool(kMusicKey, true));
    sound.setSoundCanPlay(KeyValueStore::getInstance().getBool(kSoundKey, true));
}

void UserExtendRef::save() const
{
    // Writes whatever the sound manager has now, so a save before the first load would replace the
    // stored switches with its current ones.
    const cc::SoundManager& sound = cc::SoundManager::getInstance();
    KeyValueStore::getInstance().setBool(kMusicKey, sound.isMusicCanPlay());
    KeyValueStore::getInstance().setBool(kSoundKey, sound.isSoundCanPlay());
}
