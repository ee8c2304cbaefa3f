#pragma once

#include "board/level/LevelGameData.h"
#include "board/model/BoardTypes.h"

#include <array>
#include <map>
#include <string_view>

/// The mode names of the level file, by GameModeId.
inline constexpr std::array<std::string_view, 18> allGameMode{
    "None",           "Classicmoves", "Classic",          "Dropdown",
    "Lightup",        "DigTime",      "DigMove",          "Order",
    "DigMoveEndless", "RabbitWeekly", "ChristmasEndless", "SpringFestivalEndless",
    "MaydayEndless",  "WorldCUP",     "seaOrder",         "halloween",
    "Boss",           "MoveCollect"};

/// Whether levels of this mode have further rows below the board.
constexpr bool hasDigField(GameModeId mode)
{
    using enum GameModeId;
    return mode == DigTime || mode == DigMove || mode == DigMoveEndless || mode == MaydayEndless || mode == Halloween;
}

/// One record of the level file.
struct LevelMapMeta {
    /// Reads the record's JSON text. False, with a log line, when it holds no "gameData" object.
    bool fromJson(const char* json);
    /// How many stars, from 0 to 3, a score earns.
    int getStars(int score) const;

    int levelNumber = 0;
    std::array<int, 3> starScores{}; ///< where the level names fewer, its last one is repeated
    int fourthScore = 0;
    int totalLevel = 0;
    LevelGameData gameData;
};

/// The records of all levels, by number. Each game's preload reads the level file again, which is the same for every
/// game of a process, so the records stay as they were.
class LevelMapManager {
public:
    static constexpr const char* kLevelFile = "data/levels.json";

    static LevelMapManager* getInstance();

    /// Takes the text of kLevelFile, or of the file that `source` names in the log. Its records replace those with the
    /// same numbers.
    void initialize(const std::string& json, std::string_view source = kLevelFile);
    /// Appends one compact JSON text per element of the top-level array.
    static void deserialize(const char* json, std::vector<std::string>& out);
    /// Forgets every record, once no board is left.
    void clear() { _levels.clear(); }

    /// Null when there is no such level.
    const LevelMapMeta* getMeta(int level) const;
    const std::map<int, LevelMapMeta>& getLevels() const { return _levels; }
    int getLevelCount() const { return int(_levels.size()); }

    static GameModeId getLevelGameModeByName(std::string_view name);
    GameModeId getGameModeType(int level) const;

private:
    std::map<int, LevelMapMeta> _levels;
};
