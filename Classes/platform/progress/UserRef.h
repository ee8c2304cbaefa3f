#pragma once

#include <map>
#include <string>

/// How far the player has come. Read the fields; change them through UserManager, which saves.
class UserRef {
public:
    int mapId = 0;
    /// The highest unlocked level.
    int topLevelId = 1;
    /// The world map's introduction is still to play.
    bool isFirstTimeEnterMapCover = true;
    bool isFirstMapTeachingComplete = false;
    /// No level has been won yet.
    bool isFirstTimeEnterGame = true;
    bool isFirstTimeCreatePrePropNode = true;
    /// Whether a level's guide has been shown.
    std::map<int, bool> teachDone;
    /// Such as "2024-3-9"; empty before the first start.
    std::string dateOfFirstPlay;

    int getTopLevelId() const { return topLevelId; }

    /// Takes exactly what the store holds, and a new player's value for each field that it lacks: nothing of an earlier
    /// load or change stays, so that a game that follows another in the process has only its own player's progress.
    void load();
    void save() const;
    std::string teachVecDataToString() const;
    /// Adds to `teachDone`, or overwrites.
    void parseTeachVecDataFromString(const std::string& text);
};

/// The settings. Their values live in the sound manager.
class UserExtendRef {
public:
    void load();
    void save() const;
};
