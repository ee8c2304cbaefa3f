/*
 * Declares the readers that turn the data view of a reply into plain records. replyHandler calls
 * them with the data that judgeReply lets through, which may be absent, so a reader has to accept
 * an absent view as well as a malformed one.
 */
#pragma once

#include "platform/service/Records.h"
#include "platform/service/ReplyJson.h"

#include <map>

/// Each reads the "data" member of one kind of reply.
namespace cc::RecordReaders {

std::vector<ReplyData> replies(ReplyJson data);
std::vector<AnnouncementData> announcements(ReplyJson data);
std::vector<LampData> lamps(ReplyJson data);
std::vector<EmailData> emails(ReplyJson data);
std::vector<ActiveData> events(ReplyJson data);
std::vector<LevelActivityData> levelActivities(ReplyJson data);
std::vector<LeaderBoardData> leaderBoard(ReplyJson data);
std::string savedData(ReplyJson data);
std::map<int, std::vector<RankIncentive>> rankIncentives(ReplyJson data);
std::map<int, std::vector<RankIncentiveInfo>> rewardTable(ReplyJson data);
std::vector<std::pair<std::string, std::string>> challengers(ReplyJson data);
std::vector<CDkeyReward> giftCodeGoods(ReplyJson data);

} // namespace cc::RecordReaders
