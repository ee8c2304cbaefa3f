#pragma once

#include "engine/io/HttpClient.h"
#include "platform/service/ReplyJson.h"

#include <optional>

namespace cc {

/// How one kind of request judges its reply: {"status": 1 for success, "error": text, "data": ...}.
struct ReplyRules {
    /// The groups differ in their failure texts, and in what they make of a reply that lacks status or error.
    enum class Group { Messages, Player, Rewards };
    enum class Data { OnSuccess, UnlessNoReplies, Always };

    Group group;
    Data data = Data::OnSuccess;
    /// Logs the whole reply after this text.
    const char* replyLog = nullptr;
    /// Logs the status and the error after this text.
    const char* outcomeLog = nullptr;
    bool logsData = false;
    /// Takes any 2xx status, and not only 200.
    bool takesAnySuccess = false;
};

struct ReplyOutcome {
    bool succeeded = false;
    std::string error;
    /// Absent when it is not to be read.
    ReplyJson data;
};

constexpr int kHttpOk = 200;

/// Nothing when the caller is not to be called back. `document` holds what the outcome's data points at.
std::optional<ReplyOutcome> judgeReply(const ReplyRules& rules, const engine::HttpResponse& response,
                                       rapidjson::Document& document);

/// The HTTP callback that calls `callback(succeeded, error, read(data)...)`.
template <class Callback, class... Read>
auto replyHandler(ReplyRules rules, Callback callback, Read... read)
{
    return [=](const engine::HttpResponse& response) {
        rapidjson::Document document;
        const std::optional<ReplyOutcome> outcome = judgeReply(rules, response, document);
        if (outcome && callback)
            callback(outcome->succeeded, outcome->error, read(outcome->data)...);
    };
}

} // namespace cc
