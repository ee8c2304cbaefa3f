#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What the game service's replies hold. A value that is absent, or of the wrong type, reads as 0 or as empty.
namespace cc {

struct Goods {
    int type = 0;
    int id = 0;
    int count = 0;

    bool operator==(const Goods&) const = default;
};

struct ReplyData {
    /// Names the reply when it is deleted.
    std::string hashKey;
    std::string text;
};

struct AnnouncementData {
    std::string id;
    std::string title;
    std::string content;
    std::string category;
};

/// One line of the scrolling news.
struct LampData {
    std::string id;
    std::string content;
};

struct EmailData {
    std::string id;
    std::string title;
    std::string content;
    std::string sender;
    std::vector<Goods> goods;
};

/// An event.
struct ActiveData {
    std::string id;
    std::string cgid;
    std::string position;
    std::string imageUrl;
    std::string dates;
    std::vector<Goods> goods;
};

struct LevelActivityData {
    std::string id;
    std::string tag;
    std::string startTime;
    std::string endTime;
    std::vector<Goods> goods;
};

struct LeaderBoardData {
    std::string userId;
    uint64_t score = 0;
    int rank = 0;
    std::string countryCode;
    std::string nick;
    /// A string as it is; any other value as JSON.
    std::string extraData;
};

/// The ranks or scores for which a reward is given.
struct RewardRange {
    std::string missionUserId;
    int missionScore = 0;
    int ceiling = 0;
    int lower = 0;
};

/// A reward that the player has earned. Its mail's id is the award's key.
struct RankIncentive : RewardRange {
    EmailData mail;
};

/// A row of the reward table.
struct RankIncentiveInfo : RewardRange {
    std::string title;
    std::string description;
    int timeLeft = 0;
    int level = 0;
    std::vector<Goods> goods;
};

/// The keys of both reward maps.
enum RewardGroup { RewardForRank = 0, RewardForScore = 1 };

struct CDkeyReward {
    int goodsId = 0;
    int count = 0;
};

} // namespace cc
