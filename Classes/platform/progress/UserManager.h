#pragma once

#include "platform/progress/UserRef.h"

enum class SaveState { Progress = 0, Settings = 1, Scores = 2 };

/// The player's progress, settings and scores. Every setter saves at once, and none judges its value.
class UserManager {
public:
    static UserManager& getInstance();

    /// Replaces the progress and the scores with exactly what the store holds, a new player's for an empty one, and
    /// sets the sound manager's switches from it.
    void load();
    void save() const;
    void save(SaveState unit) const;

    const UserRef& getUserRef() const { return _progress; }
    void setTopLevelId(int level) { change(&UserRef::topLevelId, level); }
    void setTopMapId(int map) { change(&UserRef::mapId, map); }
    void setIsFirstTimeEnterMapCover(bool first) { change(&UserRef::isFirstTimeEnterMapCover, first); }
    void setIsFirstMapTeachingComplete(bool complete) { change(&UserRef::isFirstMapTeachingComplete, complete); }
    void setIsFirstTimeEnterGame(bool first) { change(&UserRef::isFirstTimeEnterGame, first); }
    void setIsFirstTimeCreatePrePropNode(bool first) { change(&UserRef::isFirstTimeCreatePrePropNode, first); }
    void setDateOfFirstPlay(const std::string& date) { change(&UserRef::dateOfFirstPlay, date); }
    void setIsCompleteTeachMap(int level, bool done);

    /// Keeping the best score is the caller's duty.
    void setUserScore(int level, int score);
    /// 0 for a level that has not been won.
    int getUserScore(int level) const;
    bool isLevelPass(int level) const { return scores.contains(level); }
    std::string scoreVecDataToString() const;
    /// Adds to `scores`, or overwrites.
    void praseScoreVecDataFromString(const std::string& text);

    /// By level.
    std::map<int, int> scores;

private:
    template <class T>
    void change(T UserRef::*field, const T& value)
    {
        _progress.*field = value;
        _progress.save();
    }

    UserRef _progress;
    UserExtendRef _settings;
};
