// What one game of a process sets and the next must not find: each game starts it afresh.
#include "engine/scene/Director.h"
#include "platform/java/ClientSDK.h"
#include "platform/reports/DcUtil.h"
#include "tests/support/game/DrivenGame.h"
#include "tests/support/net/LoopbackServer.h"

using testing::HasSubstr;

namespace {

host::Options optionsFor(engine::Size frame)
{
    return {.size = frame, .assetFolder = test::buildPath("Resources")};
}

// The server outlives both games, so its list still holds the first game's report when the second
// one starts.
TEST(StartingOverStates, EachGameReportsItsOwnPlayer)
{
    test::LoopbackServer server;
    for (const std::string player : {"first", "second"}) {
        test::RecordedGame game(optionsFor({480, 854}));
        game.driver.getJava().defineConstant(ClientSDK::SDK_CLASS_NAME_, "getConfig", player);
        DcUtil::setServer(server.url());
        // Without this count the second wait would end at once, and the check below would read the
        // report of the first player.
        const size_t before = server.requests().size();
        game.driver.start(1);
        game.driver.waitUntil([&] { return server.requests().size() > before; }, "the level's report");
        EXPECT_THAT(server.requests().back().body, HasSubstr("&uid=" + player + "&"));
    }
}

TEST(StartingOverStates, EachGameFitsTheScreenThatItHas)
{
    // Each call makes a game, runs one frame and ends it again, so the values are copied out
    // before the view can change.
    const auto fit = [](engine::Size frame) {
        test::RecordedGame game(optionsFor(frame));
        game.driver.frames(1);
        const engine::View& view = *engine::Director::getInstance().getView();
        return std::pair(view.getFitPolicy(), view.getScale());
    };
    const auto square = fit({800, 800});
    // Its result is not needed: a screen of another shape comes between the two square ones, so a
    // fit carried over from it would make the last differ from the first.
    fit({640, 854}); // a tablet's
    EXPECT_EQ(fit({800, 800}), square);
}

} // namespace
