/*
 * Feeds the asset compiler one faulty guide at a time and checks that it refuses each with a
 * single message that names the guide's file and the faulty part.
 */
#include "tests/support/CompiledAssets.h"

using namespace testing;

namespace {

TEST(GuideCompiler, NamesWhatIsWrong)
{
    // The first text becomes the whole content of "steps", so the empty one makes a guide without
    // steps.
    const std::pair<std::string, std::string> cases[] = {
        {"", "needs a step"},
        {R"({"type": "tap"})", "target"},
        {R"({"type": "tap", "target": [1, 2]})", "target"},
        {R"({"type": "dimAction", "run": "vanish"})", "vanish"},
        {R"({"type": "tap", "target": [0, 0, 9, 9], "tip": {"skip": "a.png"}})", "skip"},
    };
    for (const auto& [step, complaint] : cases) {
        test::CompiledAssets assets;
        assets.source("forms/main.json", R"({"elements": {"box": {}}})");
        assets.source("guides/a.json", R"({"steps": [)" + step + "]}");
        EXPECT_THAT(assets.tryCompile(), ElementsAre(AllOf(HasSubstr("guides/a.json"), HasSubstr(complaint))));
    }
}

} // namespace
