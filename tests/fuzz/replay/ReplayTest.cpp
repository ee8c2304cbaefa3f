// The fuzz targets without the fuzzer. What is wrong with an input shows as a crash, above all under the sanitizers.
#include "engine/io/FileUtils.h"
#include "tests/fuzz/seeds/Seeds.h"
#include "tests/fuzz/targets/Sandbox.h"
#include "tests/support/Paths.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace fuzz;

struct Replay : testing::Test {
    std::map<std::string, Inputs> seeds = makeSeeds(); // before the sandbox hides the disk
    Sandbox sandbox{test::buildPath("Resources")};
};

// A seed that a change of format has spoilt would leave its reader all but unfuzzed.
TEST_F(Replay, EveryTargetAcceptsItsSeeds)
{
    for (const Target& target : targets()) {
        const Inputs& inputs = seeds[std::string(target.name)];
        EXPECT_FALSE(inputs.empty()) << target.name;
        for (size_t i = 0; i < inputs.size(); ++i)
            EXPECT_TRUE(sandbox.run(target, inputs[i])) << target.name << ", seed " << i;
    }
}

TEST_F(Replay, WhatTheFuzzerFoundIsSurvived)
{
    for (const auto& folder : std::filesystem::directory_iterator(test::sourcePath("tests/fuzz/findings"))) {
        const Target* target = findTarget(folder.path().filename().string());
        ASSERT_TRUE(target) << folder;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            std::cout << file << std::endl;
            sandbox.run(*target, engine::FileUtils().getStringFromFile(file.path()));
        }
    }
}

// The fuzzer's inputs are too short to exhaust the stack.
TEST_F(Replay, DeepNestingIsSurvived)
{
    const auto nested = [](std::string_view open, std::string_view close) {
        constexpr int kDepth = 100'000;
        std::string text;
        for (int level = 0; level < 2 * kDepth; ++level)
            text += level < kDepth ? open : close;
        return text;
    };
    const std::string json = nested(R"([{"a":[)", "]}]"), xml = nested("<b>", "</b>");
    for (const char* target : {"levels", "skeleton", "server-reply", "json-converter", "resource-config"})
        EXPECT_FALSE(sandbox.run(*findTarget(target), json)) << target;
    for (const char* target : {"markup", "property-list", "tmx-map", "node-file"})
        sandbox.run(*findTarget(target), xml);
}

} // namespace
