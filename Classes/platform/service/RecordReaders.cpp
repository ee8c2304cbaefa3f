/*
 * Turns the JSON of service replies into lists and maps of typed records. Readers use mapMembers
 * where the key of each member serves as the record's id, and mapElements where the entries carry
 * no key; the helpers at the top read the parts that several records share. Records are filled by
 * position, so the order of the reads must follow the order in which the structs declare their
 * members: swapping two of the same type still compiles. The readers keep no state and do not
 * depend on each other.
 */
#include "platform/service/RecordReaders.h"

namespace cc::RecordReaders {
namespace {

/// The entries of a record's "goods" array. A record without one may hold a single entry's members itself.
std::vector<Goods> goodsOf(ReplyJson record, const std::string& prefix)
{
    const auto read = [&](ReplyJson entry) {
        const auto member = [&](const char* name) { return entry[(prefix + name).c_str()].integer(); };
        return Goods{member("type"), member("id"), member("num")};
    };
    // With the prefix "goods_", a record that has "goods_id" but no "goods" gives one entry, made
    // from its own goods_type, goods_id and goods_num. Where "goods" is present, the array wins.
    return record[(prefix + "id").c_str()] && !record["goods"] ? std::vector{read(record)}
                                                               : record["goods"].mapElements(read);
}

// The upper bound is read before the lower one, and the order matters because both are integers.
RewardRange rangeOf(ReplyJson reward)
{
    return {reward["mis_uid"].text(), reward["mis_score"].integer(), reward["rs_ceil"].integer(),
            reward["rs_lower"].integer()};
}

// The result is keyed by the kind of reward. A kind that the reply lacks gets no key at all, so
// look it up with find rather than at. The element type follows from what the given reader
// returns.
template <class Read>
auto groups(ReplyJson data, const char* forRank, const char* forScore, Read read)
{
    std::map<int, decltype(data.mapElements(read))> result;
    for (const auto& [group, name] : {std::pair(RewardForRank, forRank), {RewardForScore, forScore}}) {
        if (data[name])
            result[group] = data[name].mapElements(read);
    }
    return result;
}

uint64_t toScore(double number)
{
    // Converting a double of 2^64 or more to uint64_t is undefined, so this limit, a little below
    // 2^64, is tested first. Zero, negative numbers and NaN fail both comparisons and give 0. The
    // step through float rounds to 24 significant bits: 16777217 becomes 16777216.
    constexpr double kBeyondRange = 1.8e19;
    return number >= kBeyondRange ? UINT64_MAX : number > 0 ? uint64_t(float(number)) : 0;
}

} // namespace

std::vector<ReplyData> replies(ReplyJson data)
{
    return data.mapMembers([](std::string key, ReplyJson text) { return ReplyData{key, text.string()}; });
}

std::vector<AnnouncementData> announcements(ReplyJson data)
{
    return data.mapMembers([](std::string id, ReplyJson notice) {
        return AnnouncementData{id, notice["big_title"].string(), notice["content"].string(),
                                notice["ncatid"].string()};
    });
}

std::vector<LampData> lamps(ReplyJson data)
{
    return data.mapMembers([](std::string id, ReplyJson line) { return LampData{id, line["content"].string()}; });
}

std::vector<EmailData> emails(ReplyJson data)
{
    // The title and the content sit in a nested "emails" object, the sender and the goods in the
    // mail itself.
    return data.mapMembers([](std::string id, ReplyJson mail) {
        return EmailData{id, mail["emails"]["eTitle"].string(), mail["emails"]["eContent"].string(),
                         mail["efrom"].string(), goodsOf(mail, "goods_")};
    });
}

std::vector<ActiveData> events(ReplyJson data)
{
    return data.mapMembers([](std::string id, ReplyJson event) {
        return ActiveData{id,
                          event["cgid"].string(),
                          event["position"].string(),
                          event["imgurl"].string(),
                          event["saedate"].string(),
                          goodsOf(event, "goods_")};
    });
}

std::vector<LevelActivityData> levelActivities(ReplyJson data)
{
    return data.mapMembers([](std::string id, ReplyJson activity) {
        return LevelActivityData{id, activity["pro_tag"].string(), activity["stime"].text(), activity["etime"].text(),
                                 goodsOf(activity, "goods_")};
    });
}

std::vector<LeaderBoardData> leaderBoard(ReplyJson data)
{
    return data.mapElements([](ReplyJson row) {
        rapidjson::Document document;
        // The member "i" holds JSON as a text, so it is parsed a second time. The parsed values
        // live in document, which must stay alive for as long as player is read.
        const ReplyJson player = ReplyJson::parse(document, row["i"].string());
        return LeaderBoardData{row["u"].text(),         toScore(row["s"].number()),
                               row["r"].integer(),      player["countryCode"].string(),
                               player["nick"].string(), player["extraData"].text()};
    });
}

std::string savedData(ReplyJson data)
{
    return data.text();
}

std::map<int, std::vector<RankIncentive>> rankIncentives(ReplyJson data)
{
    // Goods in a reward use the shorter prefix, so their members are g_type, g_id and g_num. The
    // inner braces fill the record nested after the range.
    return groups(data, "rankawak", "scorekawak", [](ReplyJson reward) {
        return RankIncentive{rangeOf(reward),
                             {reward["award"].text(), reward["rs_title"].string(), reward["rs_desc"].string(), "",
                              goodsOf(reward, "g_")}};
    });
}

std::map<int, std::vector<RankIncentiveInfo>> rewardTable(ReplyJson data)
{
    return groups(data, "rankLevelInfo", "scoreLevelInfo", [](ReplyJson reward) {
        return RankIncentiveInfo{rangeOf(reward),
                                 reward["rs_title"].string(),
                                 reward["rs_desc"].string(),
                                 reward["sur_time"].integer(),
                                 reward["rs_level"].integer(),
                                 goodsOf(reward, "g_")};
    });
}

std::vector<std::pair<std::string, std::string>> challengers(ReplyJson data)
{
    // The second text is handed on unparsed, unlike the leader board's "i".
    return data.mapElements([](ReplyJson entry) { return std::pair(entry["fuid"].text(), entry["fuinfo"].text()); });
}

std::vector<CDkeyReward> giftCodeGoods(ReplyJson data)
{
    // Only an id and a number are kept here, so the members are read directly and not through
    // goodsOf, which would also read a type.
    return data.mapElements([](ReplyJson entry) {
        return CDkeyReward{entry["goods_id"].integer(), entry["goods_num"].integer()};
    });
}

} // namespace cc::RecordReaders
