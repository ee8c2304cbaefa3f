#pragma once

#include "engine/core/Lifetime.h"
#include "engine/io/HttpClient.h"
#include "platform/service/Records.h"
#include "vornCore/component/base/SingletonT.h"

#include <map>

namespace engine {
class Texture2D;
}

namespace cc {

using LanguageID = int;
enum class LeaderBoradType { AllTime = 0, Month = 1, Week = 2, Day = 3 };

/// The client of the game service. Every callback runs on the game thread, with whether the request succeeded, the
/// server's error text and, where there are any, the records.
///
/// It is made at its first use and kept for the process. The game asks it only for pictures by their address, which
/// need nothing of what it keeps.
class ServerFunction : public SingletonT<ServerFunction> {
public:
    /// A request to an unset server sends nothing and fails through its callback.
    struct Servers {
        /// A host name, served on port 8080. Read when the client is made; `initConfig` replaces it.
        std::string serviceHost;
        /// "http://host[:port]".
        std::string challengeServer;
        /// An address that answers {"countryCode": "..."}.
        std::string geolocationUrl;
    };
    /// The host's setting, which the game never changes.
    static inline Servers servers;

    using ResponseCallback = std::function<void(const engine::HttpResponse&)>;
    template <class... Data>
    using Callback = std::function<void(bool, std::string, Data...)>;
    template <class Record>
    using ListCallback = Callback<std::vector<Record>>;
    /// By RewardGroup.
    template <class Record>
    using GroupsCallback = Callback<std::map<int, std::vector<Record>>>;

    /// Starts the country lookup.
    ServerFunction();
    /// `baseAddress` ends in a slash.
    void initConfig(std::string appid, std::string uid, std::string nickname, std::string version, LanguageID language,
                    std::string baseAddress, bool registerNow);
    /// Sent with every score: as a JSON value when it is one, else as a string.
    void setExtraData(std::string extraData) { _extraData = std::move(extraData); }
    bool isRegistered() const { return _registered; }

    void sendPostRequest(std::string url, const char* data, int length, std::string tag, ResponseCallback callback);
    void sendGetRequest(std::string url, std::string tag, ResponseCallback callback);
    /// `out` must outlive the request.
    void getCountryCode(std::string* out, bool registerAfter);
    /// Fetches a picture into the texture cache, under its address. Calls back once, with null when it failed.
    void cacheImage(std::string url, std::function<void(engine::Texture2D*)> callback);
    /// The JSON that names the present period of a leaderboard.
    static std::string getExData(LeaderBoradType type);

    // Until `initConfig`, these send nothing and never call back.
    void postFeedback(const std::string& text, Callback<> callback);
    void pullReply(ListCallback<ReplyData> callback);
    void notifyServerDeleteFeedback(const std::string& hashKey, Callback<> callback);
    void pullAnnouncement(ListCallback<AnnouncementData> callback);
    void pullHrLamp(ListCallback<LampData> callback);
    void pullEmailData(ListCallback<EmailData> callback);
    void notifyServerDeleteEmail(const std::string& id, Callback<> callback);
    void pullActiveInfo(ListCallback<ActiveData> callback);
    void pullLevelActivityData(ListCallback<LevelActivityData> callback);
    void postRankScore(uint64_t score, const std::string& tag, LeaderBoradType type, Callback<> callback, bool isCover,
                       bool sendCover);
    void pullRankData(const std::string& tag, LeaderBoradType type, int start, int end,
                      ListCallback<LeaderBoardData> callback);
    void postUserDefaultData(const std::string& data, Callback<> callback);
    void pullUserDefaultData(Callback<std::string> callback);

    // These always send.
    void registerUserInfo(Callback<> callback);
    /// The count is -1 on failure.
    void getRecordCount(LeaderBoradType type, const std::string& tag, std::function<void(bool, int)> callback);
    void pullRankIncentive(const std::string& tag, LeaderBoradType type, GroupsCallback<RankIncentive> callback);
    void pullRankIncentiveConfig(const std::string& tag, LeaderBoradType type,
                                 GroupsCallback<RankIncentiveInfo> callback);
    void notifyServerDeleteRankIncentive(const std::string& tag, LeaderBoradType type, const std::string& key,
                                         Callback<> callback);
    void postChallengeResult(const std::string& tag, LeaderBoradType type, const std::string& suid,
                             const std::string& suinfo, const std::string& fuid, const std::string& fuinfo,
                             Callback<> callback);
    void pullChallengeRank(const std::string& tag, LeaderBoradType type,
                           ListCallback<std::pair<std::string, std::string>> callback);
    void sumbitCDkey(const std::string& code, ListCallback<CDkeyReward> callback);
    /// The time is 0 on failure.
    void getServerTime(std::function<void(uint64_t)> callback);

private:
    using Fields = std::vector<std::pair<const char*, std::string>>;

    std::string address(const char* path) const;
    std::string appQuery() const;
    void post(std::string url, const std::string& body, const char* tag, ResponseCallback callback);
    void request(const char* path, const Fields& fields, const char* tag, ResponseCallback callback);
    void guardedRequest(const char* path, const Fields& fields, const char* tag, ResponseCallback callback);
    static std::string formBody(const Fields& fields);
    std::string playerInfo(bool withExtraData) const;
    std::string language() const { return std::to_string(_language); }
    void registerPlayer();

    std::string _baseAddress;
    std::string _appid;
    std::string _uid;
    std::string _nickname;
    std::string _version;
    LanguageID _language = 4;
    std::string _countryCode = "WW";
    bool _configured = false;
    bool _registered = false;
    std::string _extraData;
    engine::Lifetime _lifetime;
};

} // namespace cc
