// The requests of the service client: a path, the body's fields in order, and how the reply is read.
#include "platform/service/RecordReaders.h"
#include "platform/service/ReplyHandler.h"
#include "platform/service/ServerFunction.h"
#include "vornCore/component/base/Tools.h"

namespace cc {
namespace {

namespace read = RecordReaders;
using enum ReplyRules::Group;
using enum ReplyRules::Data;
using std::to_string;

// The bare names of the periods, where getExData gives JSON with a date. The array follows the
// order of LeaderBoradType. A value outside it, even a negative one, which the cast makes huge,
// falls back to "allrak".
const char* plainName(LeaderBoradType type)
{
    constexpr const char* kNames[] = {"allrak", "month", "week", "day"};
    return size_t(type) < std::size(kNames) ? kNames[size_t(type)] : kNames[0];
}

} // namespace

// As with the other Messages requests, the callback is not called when the reply is JSON but lacks
// status or error.
void ServerFunction::postFeedback(const std::string& text, Callback<> callback)
{
    guardedRequest("api/Response/addResponse",
                   {{"uid", _uid}, {"nickname", _nickname}, {"version", _version}, {"response", text}}, "feedback",
                   replyHandler({Messages}, callback));
}

// Because of UnlessNoReplies the callback may get records together with succeeded == false. Status
// -5002 gives an empty list.
void ServerFunction::pullReply(ListCallback<ReplyData> callback)
{
    guardedRequest("api/Response/getResByauid", {{"uid", _uid}}, "reply",
                   replyHandler({Messages, UnlessNoReplies}, callback, read::replies));
}

// `hashKey` is the one that pullReply delivered in ReplyData.
void ServerFunction::notifyServerDeleteFeedback(const std::string& hashKey, Callback<> callback)
{
    guardedRequest("api/Response/delResInfo", {{"hashKey", hashKey}, {"uid", _uid}}, "delete",
                   replyHandler({Messages}, callback));
}

void ServerFunction::pullAnnouncement(ListCallback<AnnouncementData> callback)
{
    const ReplyRules rules{.group = Messages, .replyLog = "Fennimok-------------------------------pull notice :"};
    // Only the app id and the language are sent, so the request does not tell the server which
    // player is asking.
    guardedRequest("api/Notice/getNotInfo", {{"lid", language()}}, "announcement",
                   replyHandler(rules, callback, read::announcements));
}

void ServerFunction::pullHrLamp(ListCallback<LampData> callback)
{
    const ReplyRules rules{.group = Messages, .replyLog = "Fennimok-------------------------------pull HrLamp :"};
    guardedRequest("api/Hrlamp/getHrLampInfo", {{"lid", language()}}, "hrLamp",
                   replyHandler(rules, callback, read::lamps));
}

void ServerFunction::pullEmailData(ListCallback<EmailData> callback)
{
    const ReplyRules rules{.group = Messages, .replyLog = "Fennimok-------------------------------pull email :"};
    // Unlike the announcements, mail is asked for by player as well as by language.
    guardedRequest("api/Email/getEmailInfo", {{"uid", _uid}, {"lid", language()}}, "email",
                   replyHandler(rules, callback, read::emails));
}

// For ordinary mail. The id in a RankIncentive's mail is an award key and belongs to
// notifyServerDeleteRankIncentive.
void ServerFunction::notifyServerDeleteEmail(const std::string& id, Callback<> callback)
{
    guardedRequest("api/Email/delEmailInfo", {{"uid", _uid}, {"id", id}}, "delete", replyHandler({Messages}, callback));
}

void ServerFunction::pullActiveInfo(ListCallback<ActiveData> callback)
{
    guardedRequest("api/Active/getActiveInfo", {{"lid", language()}}, "",
                   replyHandler({Messages}, callback, read::events));
}

void ServerFunction::pullLevelActivityData(ListCallback<LevelActivityData> callback)
{
    // With no fields the body is empty, and the app id in the address is all that the server gets.
    guardedRequest("api/Acttg/getActtgInfo", {}, "levelActivity",
                   replyHandler({Messages}, callback, read::levelActivities));
}

// Uses request rather than guardedRequest, so it goes out even before initConfig, with whatever
// identity is stored by then. In the Player group a JSON reply without status or error reaches the
// callback as a failure, with the whole body as its error text.
void ServerFunction::registerUserInfo(Callback<> callback)
{
    const ReplyRules rules{.group = Player, .outcomeLog = "ServerFunction registerUserInfo", .logsData = true};
    request("api/Index/setUserInfo", {{"uinfo", playerInfo(false)}, {"uid", _uid}}, "registUser",
            replyHandler(rules, callback));
}

void ServerFunction::postRankScore(uint64_t score, const std::string& tag, LeaderBoradType type, Callback<> callback,
                                   bool isCover, bool sendCover)
{
    // The registration is sent first but not waited for; the score goes out whatever becomes of
    // it. Until a registration has succeeded, each further score sends another one.
    if (_configured && !_registered)
        registerPlayer();
    // getExData runs now, so the score is filed under the period in which it is posted.
    Fields fields{{"uid", _uid},
                  {"tag", tag},
                  {"score", to_string(score)},
                  {"uinfo", playerInfo(true)},
                  {"type", getExData(type)}};
    // `isCover` counts only when `sendCover` is set, and is then sent as 1 or 0. Otherwise the
    // field is left out altogether.
    if (sendCover)
        fields.emplace_back("iscover", to_string(int(isCover)));
    const ReplyRules rules{.group = Player, .outcomeLog = "ServerFunction     postRankScore"};
    guardedRequest("api/Index/setRaktype", fields, "commitScore", replyHandler(rules, callback));
}

void ServerFunction::pullRankData(const std::string& tag, LeaderBoradType type, int start, int end,
                                  ListCallback<LeaderBoardData> callback)
{
    // With takesAnySuccess a 2xx status such as 206 is judged by its body; for the other rules
    // here it would be a connection failure.
    const ReplyRules rules{.group = Player, .outcomeLog = "ServerFunction pullRankData", .takesAnySuccess = true};
    guardedRequest(
        "api/Index/getUserRakInfo",
        {{"uid", _uid}, {"tag", tag}, {"type", getExData(type)}, {"start", to_string(start)}, {"end", to_string(end)}},
        "", replyHandler(rules, callback, read::leaderBoard));
}

// Reads the reply itself instead of through judgeReply, so the status and error members play no
// part. A body of {"data":{"count":"12"}} calls back with true and 12.
void ServerFunction::getRecordCount(LeaderBoradType type, const std::string& tag,
                                    std::function<void(bool, int)> callback)
{
    const auto onResponse = [callback](const engine::HttpResponse& response) {
        // Declared inside the handler because `reply` points into it and is used up to the last
        // line.
        rapidjson::Document document;
        // Any HTTP status but 200 is treated like a body that is not JSON: the reply is absent and
        // the callback gets false and -1.
        const ReplyJson reply = response.status == kHttpOk ? ReplyJson::parse(document, response.body) : nullptr;
        if (callback && !reply)
            callback(false, -1);
        else if (callback && reply["data"])
            callback(true, reply["data"]["count"].integer());
    };
    request("api/Index/getRecordCount", {{"tag", tag}, {"type", getExData(type)}}, "", onResponse);
}

void ServerFunction::postUserDefaultData(const std::string& data, Callback<> callback)
{
    // Registers on the same terms as postRankScore, again without waiting for the answer.
    if (_configured && !_registered)
        registerPlayer();
    const ReplyRules rules{.group = Player, .outcomeLog = "ServerFunction  postUserDefaultData"};
    guardedRequest("api/Index/setUserData", {{"uid", _uid}, {"udata", data}}, "", replyHandler(rules, callback));
}

// The data is handed to the reader only on status 1. On failure the callback still runs, with the
// text that savedData makes of an absent view, so callers should look at the success flag before
// using it.
void ServerFunction::pullUserDefaultData(Callback<std::string> callback)
{
    const ReplyRules rules{.group = Player, .outcomeLog = "ServerFunction pullUserDefaultData"};
    guardedRequest("api/Index/getUserData", {{"uid", _uid}}, "", replyHandler(rules, callback, read::savedData));
}

void ServerFunction::pullRankIncentive(const std::string& tag, LeaderBoradType type,
                                       GroupsCallback<RankIncentive> callback)
{
    // The type goes out as a plain name here, such as "week", while the requests for the reward
    // table and for deleting an award send the dated JSON of getExData.
    request("api/Section/getAwardByuid", {{"uid", _uid}, {"tag", tag}, {"lid", language()}, {"type", plainName(type)}},
            "", replyHandler({Rewards}, callback, read::rankIncentives));
}

// Asks for the table by tag, language and period. No uid is sent, in contrast to
// pullRankIncentive.
void ServerFunction::pullRankIncentiveConfig(const std::string& tag, LeaderBoradType type,
                                             GroupsCallback<RankIncentiveInfo> callback)
{
    request("api/Section/getAllrs", {{"tag", tag}, {"lid", language()}, {"type", getExData(type)}}, "",
            replyHandler({Rewards}, callback, read::rewardTable));
}

// `key` is the id of the mail in the RankIncentive to be deleted.
void ServerFunction::notifyServerDeleteRankIncentive(const std::string& tag, LeaderBoradType type,
                                                     const std::string& key, Callback<> callback)
{
    request("api/Section/delAwardBykey", {{"uid", _uid}, {"tag", tag}, {"type", getExData(type)}, {"key", key}}, "",
            replyHandler({Rewards}, callback));
}

// Both ids and both infos come from the caller; the client's own uid and playerInfo are not added.
// The values are escaped in formBody, so they may hold JSON.
void ServerFunction::postChallengeResult(const std::string& tag, LeaderBoradType type, const std::string& suid,
                                         const std::string& suinfo, const std::string& fuid, const std::string& fuinfo,
                                         Callback<> callback)
{
    request("api/Revenge/fuchou",
            {{"tag", tag},
             {"type", getExData(type)},
             {"suid", suid},
             {"suinfo", suinfo},
             {"fuid", fuid},
             {"fuinfo", fuinfo}},
            "", replyHandler({Rewards}, callback));
}

void ServerFunction::pullChallengeRank(const std::string& tag, LeaderBoradType type,
                                       ListCallback<std::pair<std::string, std::string>> callback)
{
    // This server's address has no slash at its end, so the path begins with one. It is also
    // independent of _baseAddress, and initConfig does not change it.
    post(servers.challengeServer + "/api/Revenge/getRev" + appQuery(),
         formBody({{"uid", _uid}, {"tag", tag}, {"type", getExData(type)}}), "",
         replyHandler({Rewards, Always}, callback, read::challengers));
}

void ServerFunction::sumbitCDkey(const std::string& code, ListCallback<CDkeyReward> callback)
{
    // The app id travels in the body instead of the address, and the body begins with "&", as in
    // &appid=1&uid=7&redcode=X.
    post(address("api/Redcode/authRedCode"), "&" + formBody({{"appid", _appid}, {"uid", _uid}, {"redcode", code}}), "",
         replyHandler({Rewards, Always}, callback, read::giftCodeGoods));
}

// The reply is a bare number as text and not JSON, so it bypasses replyHandler. Any HTTP status
// other than 200 gives 0.
void ServerFunction::getServerTime(std::function<void(uint64_t)> callback)
{
    sendGetRequest(address("api/index/gettime"), "", [callback](const engine::HttpResponse& response) {
        if (callback)
            callback(response.status == kHttpOk ? Tools::toUInt64(response.body) : 0);
    });
}

} // namespace cc
