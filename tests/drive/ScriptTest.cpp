#include "tools/drive/Script.h"

#include "engine/render/Renderer.h"
#include "host/desktop/QuitDialog.h"
#include "tests/support/TempFolder.h"
#include "tests/support/game/DrivenGame.h"

#include <filesystem>
#include <sstream>

using namespace testing;

namespace {

struct Script : test::DrivenGame {
    std::string run(const std::string& text)
    {
        std::istringstream script(text);
        std::ostringstream output;
        drive::runScript(driver, script, output);
        return output.str();
    }
};

TEST_F(Script, NamesTheLineThatFails)
{
    const std::pair<const char*, const char*> cases[] = {
        {"# a note\n\njump", "line 3 (jump): no such command"},
        {"frames", "expected a whole number"},
        {"frames -1", "negative"},
        {"frames 1 2", "too many words"},
        {"tap 1 x", "expected a number"},
        {"autoplay clever", "greedy or random"},
        {"autoplay", "no board"},
        {"shot /dev/null/a.png", "cannot write"},
        {"await win", "3600 frames"},
    };
    for (const auto& [script, complaint] : cases)
        EXPECT_THAT([&] { run(script); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint))) << script;
}

TEST_F(Script, ALineWithTooManyWordsDoesNothing)
{
    const test::TempFolder folder;
    const std::string shot = folder.path("screen.png");
    for (const std::string& line : {std::string("stats now"), std::string("start 1 2"), "shot " + shot + " now"}) {
        std::istringstream script(line);
        std::ostringstream output;
        EXPECT_THAT([&] { drive::runScript(driver, script, output); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("too many words")))
            << line;
        EXPECT_EQ(output.str(), "") << line;
    }
    EXPECT_FALSE(std::filesystem::exists(shot));
    EXPECT_THAT(run("stats"), HasSubstr(R"("scene":"")")) << "no level was started";
}

TEST_F(Script, StatsDescribeTheScreenAndCountUnpaintedFramesTruly)
{
    EXPECT_THAT(run("stats"), HasSubstr(R"("scene":"","popups":[],"topLevel":1})")) << "before the first frame";
    EXPECT_THAT(run("start 1\nframes 60\nstats"),
                AllOf(HasSubstr(R"("missingAssets":0,"scene":"board","popups":["goal"],"topLevel":1})"),
                      StartsWith(R"({"nodes":)")));
    EXPECT_EQ(driver.stats().maxDrawCalls, 0) << "no frame since the last reading";

    const int unpainted = driver.stats().drawCalls;
    const test::TempFolder folder;
    driver.shot(folder.path("screen.png"));
    EXPECT_GT(unpainted, 0);
    EXPECT_EQ(engine::Renderer::getInstance().getStats().drawCalls, unpainted);
}

TEST_F(Script, AutoplayWinsTheFirstLevelAndTheMonkeyNeverQuits)
{
    run("start 1\nautoplay\nawait map");
    EXPECT_EQ(driver.stats().topLevel, 2);

    run("monkey 80");
    EXPECT_THAT(javaCalls, Contains("exitAlert"));
    EXPECT_EQ(host::QuitDialog::find(), nullptr);
}

} // namespace
