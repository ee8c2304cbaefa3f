/*
 * Checks the level reports that DcUtil posts, down to the bytes of their bodies. A loopback server
 * receives them, and a table backend stands in for Java and answers getConfig from the `config`
 * map. A test makes its calls, and reports() then turns the loop until enough requests have
 * arrived and gives them as lines of text.
 */
#include "platform/reports/DcUtil.h"

#include "engine/java/TableBackend.h"
#include "platform/java/ClientSDK.h"
#include "tests/support/net/LoopbackServer.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct DcUtilTest : testing::Test {
    DcUtilTest()
    {
        const auto backend = std::make_shared<java::TableBackend>();
        backend->define(ClientSDK::SDK_CLASS_NAME_, "getConfig", [this](const java::Call& call) {
            ++questions;
            // A code that the map lacks gives an empty string.
            return config[std::get<int>(call.arguments.at(0))];
        });
        java::setBackend(backend);
        DcUtil::setServer(server.url("/"));
    }

    std::vector<std::string> reports(size_t count)
    {
        // Waits for at least `count` but returns whatever came, so a surplus report that has
        // arrived fails the comparison.
        EXPECT_TRUE(test::turnUntil([&] { return server.requests().size() >= count; }));
        std::vector<std::string> lines;
        for (const auto& request : server.requests())
            lines.push_back(request.method + " " + request.target + " " + request.body);
        return lines;
    }

    test::LoopbackServer server;
    // The expected bodies show where the codes go: 1 fills appid, 11 uid and 9 version.
    std::map<int, std::string> config{{1, "a1"}, {11, "u9"}, {9, "1.2"}};
    int questions = 0;
};

TEST_F(DcUtilTest, ReportsArriveByteForByteAndInOrder)
{
    const std::string longName(400, 'n');
    DcUtil::startLevel(15);
    DcUtil::failLevel(15);
    // In a value "&", "+" and "%" become %26, %2B and %25, while the space, "=" and "é" go out as
    // they are. The 400 letters show that a long name is not cut.
    DcUtil::statsLevelPopCount(15, "a b=é&uid=+%" + longName, 5);
    DcUtil::finishLevel(16);
    EXPECT_THAT(reports(4),
                ElementsAre("POST /api/Dot/StartLevelVer &appid=a1&uid=u9&level_id=15&level_name=&version=1.2",
                            "POST /api/Dot/LevelFailedVer &appid=a1&uid=u9&level_id=15&level_name=&version=1.2",
                            "POST /api/Dot/LevelPopCountVer &appid=a1&uid=u9&level_id=15&pop_name=a b=é%26uid=%2B%25" +
                                longName + "&pop_num=5&version=1.2",
                            "POST /api/Dot/LevelSuccessVer &appid=a1&uid=u9&level_id=16&level_name=&version=1.2"));
    // Four reports carry three such values each, yet there are three questions and not twelve: an
    // answer is kept for the next report.
    EXPECT_EQ(questions, 3);
}

TEST_F(DcUtilTest, TheIdsOfTheGameAndThePlayerAddNoField)
{
    config = {{1, "a1&uid=x"}, {11, "u+9"}, {9, "1.2&level_id=1%"}};
    DcUtil::startLevel(15);
    EXPECT_THAT(reports(1),
                ElementsAre("POST /api/Dot/StartLevelVer &appid=a1%26uid=x&uid=u%2B9&level_id=15&level_name="
                            "&version=1.2%26level_id=1%25"));
}

TEST_F(DcUtilTest, OnlyStartsGoOutWithoutAUserAndNothingWithoutAServer)
{
    config[11] = "";
    DcUtil::finishLevel(3);
    DcUtil::startLevel(3);
    // An empty user id is not kept, so the last report asks again and carries uid=late.
    config[11] = "late";
    DcUtil::setServer("");
    DcUtil::startLevel(4);
    // The report for level 5 is lost here and is not sent again once the server is back.
    DcUtil::setServer(test::LoopbackServer::refusingUrl());
    DcUtil::startLevel(5);
    DcUtil::setServer(server.url());
    DcUtil::finishLevel(6);
    EXPECT_THAT(reports(2),
                ElementsAre("POST /api/Dot/StartLevelVer &appid=a1&uid=&level_id=3&level_name=&version=1.2",
                            "POST /api/Dot/LevelSuccessVer &appid=a1&uid=late&level_id=6&level_name=&version=1.2"));
}

} // namespace
