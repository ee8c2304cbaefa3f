/*
 * Turns the requests that reach a loopback server into short texts for tests to compare. take()
 * hands out each one once, by a count of those already taken, while has() searches them all and
 * leaves that count alone.
 */
#include "tests/game/ReportServer.h"

#include "engine/io/HttpClient.h"

#include <algorithm>
#include <regex>
#include <thread>

namespace test {
namespace {

std::string shorten(const LoopbackServer::Request& request)
{
    // A level_id of 3 with a pop_name of rest_steps and a pop_num of 12 fills all four groups;
    // with level_name, the last two stay unmatched.
    static const std::regex kForm(R"(POST /api/Dot/(\w+) &appid=tarnaby&uid=desktop&level_id=(\d+))"
                                  R"(&(?:level_name=|pop_name=(\w+)&pop_num=(\d+))&version=[\d.]+)");
    const std::string whole = request.method + ' ' + request.target + ' ' + request.body;
    std::smatch parts;
    return std::regex_match(whole, parts, kForm) ? parts.format(parts[3].matched ? "$1 $2 $3 $4" : "$1 $2") : whole;
}

} // namespace

std::vector<std::string> ReportServer::take()
{
    // Requests go out in order, so whatever was sent before this one arrives before it.
    constexpr const char* kMark = "/mark";
    engine::HttpClient::getInstance().send({.url = _server.url(kMark)});

    std::vector<std::string> reports;
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        for (const auto requests = _server.requests(); _taken < requests.size();) {
            // The mark is counted too, so the next call starts behind it.
            const LoopbackServer::Request& request = requests[_taken++];
            if (request.target == kMark)
                return reports;
            reports.push_back(shorten(request));
        }
    }
}

bool ReportServer::has(std::string_view start) const
{
    return std::ranges::any_of(_server.requests(), [&](const auto& sent) { return shorten(sent).starts_with(start); });
}

} // namespace test
