/*
 * Sends requests to a server on the same machine and checks what comes back. Answers arrive
 * through a callback while the test turns the game loop, so a test has to keep turning until its
 * answer is there. Failures take the same way as successes.
 */
#include "engine/io/HttpClient.h"

#include "tests/support/net/LoopbackServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

using namespace engine;
using test::LoopbackServer;

namespace {

HttpResponse exchange(HttpRequest request)
{
    std::optional<HttpResponse> answer;
    // The thread's id is taken here, when the callback is made, and compared with the one it later
    // runs on.
    request.onResponse = [&, gameThread = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), gameThread);
        answer = response;
    };
    HttpClient::getInstance().send(std::move(request));
    // Even a request that fails at once must not answer from within send.
    EXPECT_FALSE(answer);
    EXPECT_TRUE(test::turnUntil([&] { return answer.has_value(); }));
    // Without an answer, an empty response lets the caller's checks fail instead of throwing.
    return answer.value_or(HttpResponse());
}

TEST(HttpClient, CarriesBytesBothWaysAndAnswersOnTheGameThread)
{
    LoopbackServer server;
    // The explicit length keeps the zero byte, which would otherwise end the string after two
    // characters.
    const std::string bytes("a=\0\xff &", 6);
    server.setReply({bytes});
    const HttpResponse response = exchange({HttpRequest::Method::Post, server.url("/path?q=1"), bytes, "tag"});
    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(response.body, bytes);
    EXPECT_EQ(response.tag, "tag");
    EXPECT_EQ(server.requests().at(0).target, "/path?q=1");
    EXPECT_EQ(server.requests().at(0).body, bytes);

    server.setReply({"gone", 404});
    const HttpResponse missing = exchange({.url = server.url()});
    EXPECT_FALSE(missing.succeeded());
    EXPECT_EQ(missing.status, 404);
}

TEST(HttpClient, FailsThroughTheCallback)
{
    // A refused connection, a scheme other than HTTP and a missing address must all end with
    // status 0 and an error text.
    for (const std::string& url : {LoopbackServer::refusingUrl(), std::string("file:///etc/hostname"), std::string()}) {
        const HttpResponse response = exchange({.url = url});
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_EQ(response.body, "") << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST(HttpClient, ClosesWithoutWaitingForAServerThatHangs)
{
    LoopbackServer server;
    server.hang();
    // Lives outside the block, because the answer may come after the client is gone.
    std::optional<HttpResponse> answer;
    {
        HttpClient client;
        client.send({.url = server.url(), .onResponse = [&](const HttpResponse& response) { answer = response; }});
        client.send({.url = server.url()});
        // Waits until the server has the first request, so that closing the client interrupts a
        // transfer under way.
        ASSERT_TRUE(test::turnUntil([&] { return !server.requests().empty(); }));
    }
    ASSERT_TRUE(test::turnUntil([&] { return answer.has_value(); }));
    EXPECT_NE(answer->error.find("aborted"), std::string::npos) << "not a time-out: " << answer->error;
    // The second request never reached the server.
    EXPECT_EQ(server.requests().size(), 1u);
}

} // namespace
