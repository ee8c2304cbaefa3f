/*
 * Builds level reports as form text and posts them to dotUrl with the event's name appended. The
 * public level methods choose the event, whether it needs the ids, and its extra fields; report
 * then asks the client SDK for ids that are still empty, drops what cannot be sent and passes the
 * rest to send. An id is kept once found, so a changed one is noticed only after forgetIds.
 */
#include "platform/reports/DcUtil.h"

#include "engine/io/HttpClient.h"
#include "platform/java/ClientSDK.h"

using engine::escapeFormValue;

namespace {

constexpr const char* kNoLevelName = "level_name=";

void fetchIfEmpty(std::string& value, ClientSDK::ConfigKey key)
{
    if (value.empty())
        value = ClientSDK::getConfig(key);
}

} // namespace

void DcUtil::setServer(std::string address)
{
    // "host//" ends up as "host/api/Dot/", and a text of slashes alone as the empty one, which
    // turns reports off.
    while (address.ends_with('/'))
        address.pop_back();
    dotUrl = address.empty() ? "" : address + "/api/Dot/";
}

void DcUtil::forgetIds()
{
    appid.clear();
    uid.clear();
    version.clear();
}

void DcUtil::startLevel(int level)
{
    report("StartLevelVer", Ids::Optional, level, kNoLevelName);
}

void DcUtil::finishLevel(int level)
{
    report("LevelSuccessVer", Ids::Required, level, kNoLevelName);
}

void DcUtil::failLevel(int level)
{
    report("LevelFailedVer", Ids::Required, level, kNoLevelName);
}

void DcUtil::statsLevelPopCount(int level, const std::string& popName, int popNum)
{
    // Escaped, as every value of the report is: a name holding "&uid=" would otherwise rewrite it.
    report("LevelPopCountVer", Ids::Required, level,
           "pop_name=" + escapeFormValue(popName) + "&pop_num=" + std::to_string(popNum));
}

// The extra fields must arrive escaped and without outer ampersands. Starting level 5 with app
// "a", user "u" and version "1" gives "&appid=a&uid=u&level_id=5&level_name=&version=1".
void DcUtil::report(const char* event, Ids ids, int level, const std::string& fields)
{
    fetchIfEmpty(appid, ClientSDK::AppId);
    fetchIfEmpty(uid, ClientSDK::UserId);
    fetchIfEmpty(version, ClientSDK::Version);
    if (dotUrl.empty() || (ids == Ids::Required && (appid.empty() || uid.empty())))
        return;
    // The values come from outside: escaped, none can add or replace a field.
    send(dotUrl + event, "&appid=" + escapeFormValue(appid) + "&uid=" + escapeFormValue(uid) + "&level_id=" +
                             std::to_string(level) + "&" + fields + "&version=" + escapeFormValue(version));
}

void DcUtil::send(const std::string& url, const std::string& body)
{
    engine::HttpClient::getInstance().send({.method = engine::HttpRequest::Method::Post, .url = url, .body = body});
}
