#pragma once

#include "tests/support/Paths.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Screen.h"

#include <gmock/gmock.h>

namespace test {

/// The whole game, not launched yet, and what it asks of its Java part. Link `drive` and depend on `resources`.
class RecordedGame {
public:
    explicit RecordedGame(const host::Options& options) : driver(options)
    {
        driver.getJava().onCall = [this](const engine::java::Call& call) { javaCalls.push_back(describe(call)); };
    }

    /// Such as "sendLevelLog 3 1": the method with its whole-number and text arguments.
    std::vector<std::string> javaCalls;
    drive::Driver driver;

private:
    static std::string describe(const engine::java::Call& call)
    {
        std::string text = call.method;
        for (const engine::java::Value& argument : call.arguments) {
            if (const auto* number = std::get_if<int32_t>(&argument))
                text += " " + std::to_string(*number);
            else if (const auto* word = std::get_if<std::string>(&argument))
                text += " " + *word;
        }
        return text;
    }
};

/// With the real assets and a new player.
class DrivenGame : public testing::Test, public RecordedGame {
public:
    explicit DrivenGame(engine::Size frame = {480, 854})
        : RecordedGame({.size = frame, .assetFolder = buildPath("Resources")})
    {
    }
};

} // namespace test
