/*
 * Drives ServerFunction against a loopback server and checks both the requests it sends and what
 * its callbacks receive. A test usually calls configure() to register a user, sets the reply that
 * the server is to give, makes a call and then settle()s, which turns the loop until the answer is
 * in. Callbacks of the plain kind append to `outcome`, so one string shows how many answers came,
 * in what order and with what error. The clock and the time zone are fixed because ranking
 * requests carry the current period.
 */
#include "platform/service/ServerFunction.h"

#include "engine/core/Clock.h"
#include "engine/render/TextureCache.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/net/LoopbackServer.h"

#include <gmock/gmock.h>

#include <ctime>

using namespace cc;
using enum LeaderBoradType;
using testing::ElementsAre;

namespace {

struct ServerFunctionTest : testing::Test {
    ServerFunctionTest()
    {
        // The periods are worked out from local time, so the zone must not depend on the machine;
        // tzset() makes the C library read the variable again.
        setenv("TZ", "UTC", true);
        tzset();
        // The day is the 60th of a year that began on a Monday, hence week 9 and "202409" in the
        // requests below; the month gives "202402".
        engine::Clock::drive(1709208000); // Thursday 29 February 2024
        // Assigning the whole struct also resets geolocationUrl, which one test sets, for the next
        // test. The path "/second" makes requests to the challenge server recognisable.
        ServerFunction::servers = {.challengeServer = server.url("/second")};
    }

    /// Requests go out in order, so all are answered once one more has been.
    void settle()
    {
        bool done = false;
        // The address refuses the connection, so this request never appears in server.requests(),
        // and back() there is still the request under test. Its callback runs on failure too,
        // which is what ends the wait.
        client.sendGetRequest(test::LoopbackServer::refusingUrl(), "", [&](const auto&) { done = true; });
        ASSERT_TRUE(test::turnUntil([&] { return done; }));
    }
    void configure()
    {
        server.setReply({R"({"status":1,"error":""})"});
        // The nickname holds a quote, "&" and "=", which have to survive both JSON and the form
        // encoding.
        client.initConfig("app", "u1", R"(Al"&x=)", "1.2", 7, server.url("/"), false);
        settle();
        // A request sent from the answer to another one queues up behind the first settling
        // request, so a single settle() could return before it is answered.
        settle();
        ASSERT_TRUE(client.isRegistered());
    }

    /// The records that a pull gives for a successful reply with this "data".
    template <class Data, class... Parameters, class... Arguments>
    Data pull(const std::string& data, void (ServerFunction::*operation)(Parameters...), Arguments... arguments)
    {
        // Arguments are deduced apart from Parameters, so a literal can be passed where the method
        // takes a string. The callback must be the method's last parameter. It writes to this
        // local by reference, which is sound only because settle() waits for the answer before the
        // return.
        Data records;
        server.setReply({R"({"status":1,"error":"","data":)" + data + "}"});
        (client.*operation)(arguments..., [&](bool, const std::string&, Data received) { records = received; });
        settle();
        return records;
    }

    test::LogCapture log;
    test::LoopbackServer server;
    ServerFunction client;
    std::string outcome;
    // One answer adds one entry: success with no error text adds "ok:;".
    const std::function<void(bool, std::string)> status = [this](bool ok, const std::string& error) {
        outcome += (ok ? "ok:" : "failed:") + error + ";";
    };
};

TEST_F(ServerFunctionTest, EveryRequestHasItsPathAndFieldsAndSurvivesAnyShapeOfData)
{
    configure();
    // Takes and drops any further arguments, so the same callback fits operations that also
    // deliver records.
    const auto note = [this](bool ok, const std::string& error, auto...) { status(ok, error); };
    // The closing brace is left off because extraData may follow the nickname. The quote is
    // escaped for JSON and "&" for the form, giving \"%26.
    const std::string player = R"({"countryCode":"WW","nick":"Al\"%26x=")";
    const std::string all = R"({"allrak":"allrak"})";
    // Each expected text is the target after "/api/", a space and the body. The app id travels in
    // the query and the other fields in the body, except in the last case, where it is in the body
    // too.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { client.postFeedback("1+1&uid=2%", note); },
         R"(Response/addResponse?appid=app uid=u1&nickname=Al"%26x=&version=1.2&response=1%2B1%26uid=2%25)"},
        {[&] { client.pullReply(note); }, "Response/getResByauid?appid=app uid=u1"},
        {[&] { client.notifyServerDeleteFeedback("k", note); }, "Response/delResInfo?appid=app hashKey=k&uid=u1"},
        {[&] { client.pullAnnouncement(note); }, "Notice/getNotInfo?appid=app lid=7"},
        {[&] { client.pullHrLamp(note); }, "Hrlamp/getHrLampInfo?appid=app lid=7"},
        {[&] { client.pullEmailData(note); }, "Email/getEmailInfo?appid=app uid=u1&lid=7"},
        {[&] { client.notifyServerDeleteEmail("9", note); }, "Email/delEmailInfo?appid=app uid=u1&id=9"},
        {[&] { client.pullActiveInfo(note); }, "Active/getActiveInfo?appid=app lid=7"},
        {[&] { client.pullLevelActivityData(note); }, "Acttg/getActtgInfo?appid=app "},
        {[&] { client.registerUserInfo(note); }, "Index/setUserInfo?appid=app uinfo=" + player + "}&uid=u1"},
        {[&] { client.setExtraData(""), client.postRankScore(5'000'000'000, "t", Day, note, true, false); },
         "Index/setRaktype?appid=app uid=u1&tag=t&score=5000000000&uinfo=" + player +
             R"(,"extraData":null}&type={"day":"202430"})"},
        {[&] { client.setExtraData("[1, 2]"), client.postRankScore(1, "t", Week, note, true, true); },
         "Index/setRaktype?appid=app uid=u1&tag=t&score=1&uinfo=" + player +
             R"(,"extraData":[1,2]}&type={"week":"202409"}&iscover=1)"},
        {[&] { client.pullRankData("t", Month, 1, 50, note); },
         R"(Index/getUserRakInfo?appid=app uid=u1&tag=t&type={"month":"202402"}&start=1&end=50)"},
        {[&] { client.getRecordCount(AllTime, "t", [&](bool ok, int) { status(ok, ""); }); },
         "Index/getRecordCount?appid=app tag=t&type=" + all},
        {[&] { client.postUserDefaultData(std::string(5000, 'd'), note); },
         "Index/setUserData?appid=app uid=u1&udata=" + std::string(5000, 'd')},
        {[&] { client.pullUserDefaultData(note); }, "Index/getUserData?appid=app uid=u1"},
        {[&] { client.pullRankIncentive("t", Week, note); },
         "Section/getAwardByuid?appid=app uid=u1&tag=t&lid=7&type=week"},
        {[&] { client.pullRankIncentiveConfig("t", AllTime, note); },
         "Section/getAllrs?appid=app tag=t&lid=7&type=" + all},
        {[&] { client.notifyServerDeleteRankIncentive("t", AllTime, "k", note); },
         "Section/delAwardBykey?appid=app uid=u1&tag=t&type=" + all + "&key=k"},
        {[&] { client.postChallengeResult("t", AllTime, "a", "b", "c", "d", note); },
         "Revenge/fuchou?appid=app tag=t&type=" + all + "&suid=a&suinfo=b&fuid=c&fuinfo=d"},
        {[&] { client.pullChallengeRank("t", AllTime, note); }, "Revenge/getRev?appid=app uid=u1&tag=t&type=" + all},
        {[&] { client.sumbitCDkey("c", note); }, "Redcode/authRedCode &appid=app&uid=u1&redcode=c"},
    };
    // A bare number, an array with a null and fields of the wrong type, and an object whose lists
    // and nested values are not what a reader expects. Each call must still report success, since
    // the status is 1.
    for (const char* data : {"7", R"([1,null,{"goods":3,"i":"{","s":-1e99}])",
                             R"({"a":[],"rankawak":[{"goods":[1]}],"b":{"emails":1}})"}) {
        server.setReply({std::string(R"({"status":1,"error":"","data":)") + data + "}"});
        for (const auto& [send, expected] : cases) {
            send();
            settle();
            const auto request = server.requests().back();
            // The challenge ranking alone goes to the second server; posting a challenge result
            // goes to the main one.
            EXPECT_EQ(request.target + " " + request.body,
                      (expected.starts_with("Revenge/getRev") ? "/second/api/" : "/api/") + expected);
            // Taking the text also clears it for the next case, and a single "ok:;" proves that
            // the callback ran exactly once.
            EXPECT_EQ(std::exchange(outcome, ""), "ok:;") << expected;
        }
    }
}

TEST_F(ServerFunctionTest, EachGroupFailsInItsOwnWords)
{
    configure();
    // The texts list the answers in the order of the calls below, whose groups word the same
    // failure differently. The brackets nested 100,000 deep must come back as a parse failure and
    // not exhaust the stack. A status or an error of the wrong type counts as a failure with no
    // text.
    const std::pair<test::LoopbackServer::Reply, const char*> cases[] = {
        {{"", 500}, "failed:connection timeout;failed:connect timeout;failed:network error;"},
        {{"<html>"}, "failed:server error;failed:server error;failed:parse error;"},
        {{std::string(100'000, '[') + std::string(100'000, ']')},
         "failed:server error;failed:server error;failed:parse error;"},
        {{"[1]"}, "failed:[1];failed:;"},
        {{R"({"status":0,"error":"x"})"}, "failed:x;failed:x;failed:x;"},
        {{R"({"status":{},"error":5})"}, "failed:;failed:;failed:;"},
    };
    for (const auto& [reply, expected] : cases) {
        server.setReply(reply);
        client.postFeedback("", status);
        client.registerUserInfo(status);
        client.notifyServerDeleteRankIncentive("", Day, "", status);
        // One wait covers the three calls, because requests are answered in the order in which
        // they were sent.
        settle();
        EXPECT_EQ(std::exchange(outcome, ""), expected);
    }
}

TEST_F(ServerFunctionTest, BeforeItIsConfiguredNothingIsSent)
{
    // Starts at 1 so that the 0 expected below proves that the callback ran.
    uint64_t time = 1;
    client.postFeedback("", status);
    client.postRankScore(1, "", Day, status, false, false);
    client.registerUserInfo(status);
    client.getServerTime([&](uint64_t received) { time = received; });
    settle();
    // Three calls were given `status` but there is one answer: a call made before initConfig() may
    // end without its callback.
    EXPECT_EQ(outcome, "failed:connect timeout;");
    EXPECT_EQ(time, 0u);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ServerFunctionTest, RecordsAreRead)
{
    configure();
    // The key "m1" becomes the id of the mail. Numbers arrive as strings, and "many", which is
    // none, reads as 0.
    const auto mails = pull<std::vector<EmailData>>(
        R"({"m1":{"emails":{"eTitle":"Hi","eContent":"Gift"},"efrom":"Us",
            "goods":[{"goods_type":"1","goods_id":"12","goods_num":"many"}]}})",
        &ServerFunction::pullEmailData);
    EXPECT_EQ(mails.at(0).id + mails[0].title + mails[0].content + mails[0].sender, "m1HiGiftUs");
    EXPECT_THAT(mails[0].goods, ElementsAre(Goods{1, 12, 0}));

    // The "i" field is JSON inside a string and is parsed a second time; its extraData is handed
    // on as text. The score is 2^24 + 1, which a 32-bit float cannot hold, and it reads back as
    // 16777216.
    const auto rows = pull<std::vector<LeaderBoardData>>(
        R"([{"u":"p","s":16777217,"r":3,"i":"{\"countryCode\":\"NZ\",\"nick\":\"Kea\",\"extraData\":{\"a\":1}}"}])",
        &ServerFunction::pullRankData, "t", Day, 1, 2);
    EXPECT_EQ(rows.at(0).score, 16777216u);
    EXPECT_EQ(rows[0].userId + std::to_string(rows[0].rank) + rows[0].countryCode + rows[0].nick + rows[0].extraData,
              R"(p3NZKea{"a":1})");

    const auto rewards = pull<std::map<int, std::vector<RankIncentive>>>(
        R"({"scorekawak":[{"rs_ceil":"9","rs_title":"Top","goods":[{"g_type":"2","g_id":"3","g_num":"4"}]}]})",
        &ServerFunction::pullRankIncentive, "t", Day);
    EXPECT_EQ(rewards.at(RewardForScore).at(0).ceiling, 9);
    EXPECT_THAT(rewards.at(RewardForScore)[0].mail.goods, ElementsAre(Goods{2, 3, 4}));

    // A status of 0 still delivers the reply found in the data, while -5002 delivers none.
    for (const auto& [code, count] : {std::pair("0", 1u), {"-5002", 0u}}) {
        server.setReply({std::string(R"({"error":"","data":{"key":"text"},"status":)") + code + "}"});
        client.pullReply([count = count](bool, const auto&, const auto& replies) { EXPECT_EQ(replies.size(), count); });
        settle();
    }

    uint64_t time = 0;
    // The body is a bare number, not JSON with a status. It is above 4294967295, so it would not
    // survive a 32-bit integer.
    server.setReply({"17092080000"});
    client.getServerTime([&](uint64_t received) { time = received; });
    settle();
    EXPECT_EQ(time, 17092080000u);
    EXPECT_EQ(server.requests().back().method + server.requests().back().target, "GET/api/index/gettime");
}

TEST_F(ServerFunctionTest, TheCountryLookupPrecedesTheRegistration)
{
    ServerFunction::servers.geolocationUrl = server.url("/where");
    // The same reply serves both requests. It answers the lookup but has no "status", so the
    // registration that follows does not succeed.
    server.setReply({R"({"countryCode":"NZ"})"});
    client.initConfig("app", "u1", "n", "1", 4, server.url("/"), false);
    settle();
    settle();
    // Request 0 is the lookup. The registration comes second because it carries the country found,
    // where configure() without a lookup sends "WW".
    EXPECT_EQ(server.requests().at(1).body, R"(uinfo={"countryCode":"NZ","nick":"n"}&uid=u1)");
    EXPECT_FALSE(client.isRegistered());
}

TEST_F(ServerFunctionTest, OnlyRealPicturesAreCached)
{
    const std::string png = test::asString(engine::Image(3, 2).encodePng());
    // The good picture comes last: the cases share one address, which is the cache key, so an
    // earlier success would still be found in the later cases. The first case has valid bytes and
    // is refused for its 404 alone.
    const std::pair<test::LoopbackServer::Reply, bool> cases[] = {
        {{png, 404}, false}, {{"text"}, false}, {{png}, true}};
    for (const auto& [reply, cached] : cases) {
        std::vector<engine::Texture2D*> answers;
        server.setReply(reply);
        client.cacheImage(server.url("/a.png"), [&](engine::Texture2D* texture) { answers.push_back(texture); });
        settle();
        engine::Texture2D* texture = engine::TextureCache::getInstance().getTextureForKey(server.url("/a.png"));
        // Exactly one answer, equal to what the cache holds, which is null after a failure.
        EXPECT_THAT(answers, ElementsAre(texture));
        EXPECT_EQ(texture != nullptr, cached);
    }
}

} // namespace
