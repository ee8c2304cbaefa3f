/*
 * Judges an HTTP reply in stages: the transport status, then the JSON, then the status and error
 * members, and a stage that fails ends the judgement early. The rules' group selects the failure
 * texts and settles what comes of a reply without those members. The data handed out is a view
 * into the caller's document, so that document must outlive the outcome.
 */
#include "platform/service/ReplyHandler.h"

#include "engine/core/Log.h"

namespace cc {
namespace {

constexpr int kStatusSuccess = 1;
constexpr int kStatusNoReplies = -5002;

/// By group.
constexpr struct {
    const char* transport;
    const char* parse;
} kFailureTexts[] = {
    {"connection timeout", "server error"},
    {"connect timeout", "server error"},
    {"network error", "parse error"},
};

bool readsData(ReplyRules::Data rule, int status)
{
    using enum ReplyRules::Data;
    // With UnlessNoReplies, status -5002 withholds the data while status 0 lets it through,
    // although only status 1 counts as success.
    return rule == Always || (rule == UnlessNoReplies ? status != kStatusNoReplies : status == kStatusSuccess);
}

} // namespace

std::optional<ReplyOutcome> judgeReply(const ReplyRules& rules, const engine::HttpResponse& response,
                                       rapidjson::Document& document)
{
    using enum ReplyRules::Group;
    // The group's value is the row index, so the table must keep the order of Group.
    const auto& texts = kFailureTexts[size_t(rules.group)];
    if (response.status != kHttpOk && !(rules.takesAnySuccess && response.succeeded()))
        return ReplyOutcome{.error = texts.transport};
    if (rules.replyLog)
        engine::log("%s%s", rules.replyLog, response.body.c_str());

    const ReplyJson reply = ReplyJson::parse(document, response.body);
    if (!reply)
        return ReplyOutcome{.error = texts.parse};
    if (!reply["status"] || !reply["error"]) {
        // An empty optional, on which replyHandler skips the callback.
        if (rules.group == Messages)
            return {};
        return ReplyOutcome{.error = rules.group == Player ? response.body : ""};
    }

    const int status = reply["status"].integer();
    const std::string error = reply["error"].string();
    if (rules.outcomeLog) {
        const std::string data = rules.logsData ? " d: " + reply["data"].text() : "";
        engine::log("%s %d  e: %s%s", rules.outcomeLog, status, error.c_str(), data.c_str());
    }
    return ReplyOutcome{status == kStatusSuccess, error, readsData(rules.data, status) ? reply["data"] : nullptr};
}

} // namespace cc
