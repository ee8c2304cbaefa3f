/*
 * Damages a valid atlas and a valid skeleton and checks that loading fails with a useful log line.
 * Cut-off texts are tried first, then a table of mistakes. A mistake swaps one phrase of the good
 * text for a bad one, writes the result to a file, loads it and searches the log for the file name
 * and the reason.
 */
#include "tests/engine/rig/RigAssets.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using namespace engine::rig;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// `good` is replaced by `bad`, and `reason` is a part of the expected log line.
struct Mistake {
    std::string good, bad, reason;
};

class SkeletonFiles : public testing::Test {
protected:
    /// Makes each mistake in turn in `text`, and expects a log line with the file and the reason.
    void expectRefused(std::string_view text, const test::FileLoader& load, const std::vector<Mistake>& mistakes)
    {
        for (const auto& [good, bad, reason] : mistakes) {
            std::string spoilt(text);
            // Just the first occurrence changes, and `good` has to occur: otherwise find gives
            // npos and replace throws std::out_of_range.
            spoilt.replace(spoilt.find(good), good.size(), bad);
            assets.write("spoilt", spoilt);
            // New for each mistake, so that an earlier line cannot satisfy this check.
            test::LogCapture log;
            EXPECT_FALSE(load("spoilt")) << bad;
            EXPECT_THAT(log.lines, Contains(AllOf(HasSubstr("spoilt"), HasSubstr(reason)))) << bad;
        }
    }

    test::RigAssets assets;
};

TEST_F(SkeletonFiles, ABadAtlasIsRefusedWithItsReason)
{
    const auto load = [](const std::string& path) { return Atlas::load(path) != nullptr; };
    test::expectTruncationsRejected(assets.kAtlas, load);
    // The page is 128 wide, so 100 + 40 = 140 lies outside. There is one page, so 0 is the one
    // valid index.
    expectRefused(assets.kAtlas, load,
                  {{"page.png", "gone.png", "gone.png"},
                   {R"(Unit": 2)", R"(Unit": 0)", "above 0"},
                   {R"("page": 0)", R"("page": 1)", "no such page"},
                   {R"("page": 0)", R"("page": -1)", "no such page"},
                   {"[64, 0, 40, 40]", "[100, 0, 40, 40]", "/regions/leaf: lies outside"},
                   {"[64, 0, 40, 40]", "[64, 0, -4, 40]", "lies outside"},
                   {"[20, 40]", "[20]", "expected 2 numbers"}});
}

TEST_F(SkeletonFiles, ABadSkeletonIsRefusedWithItsReason)
{
    const auto atlas = Atlas::load("EFFECT/puppet.atlas");
    const auto load = [&](const std::string& path) { return SkeletonData::load(path, *atlas) != nullptr; };
    test::expectTruncationsRejected(assets.kSkeleton, load);
    // The first case swaps the whole text for 100,000 nested arrays, which must be refused without
    // using up the stack. "hand" fails as a parent because it is defined after "arm", and 1e300 is
    // beyond the range of a float. Taking out [5, 0] leaves a polygon of two points.
    expectRefused(assets.kSkeleton, load,
                  {{std::string(assets.kSkeleton), std::string(100'000, '[') + std::string(100'000, ']'), "an object"},
                   {R"("parent": "root")", R"("parent": "hand")", "\"hand\" has not been defined"},
                   {R"("name": "glow")", R"("name": "arm")", "defined twice"},
                   {R"("bone": "hand")", R"("bone": 2)", "/slots/2/bone: expected a string"},
                   {R"("x": 100)", R"("x": 1e300)", "expected a number"},
                   {R"("attachment": "flag")", R"("attachment": "flog")", "flog"},
                   {R"("region": "leaf")", R"("region": "loaf")", "not in the atlas"},
                   {"#ffffff00", "#fffffg00", "a colour"},
                   {"additive", "screen", "no such blend"},
                   {"[5, 0], ", "", "too few points"},
                   {"[[0, 10], [1, 70]]", "[]", "no keys"},
                   {"[[0, 10], [1, 70]]", "[[1, 10], [0, 70]]", "back in time"},
                   {"[1, 70]", "[1]", "a time, a value"},
                   {"quadIn", "quad", "no such curve"},
                   {R"({"glow": {)", R"({"glee": {)", "glee"},
                   {R"("duration": 1)", R"("duration": -1)", "negative"}});
}

} // namespace
