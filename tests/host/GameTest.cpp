// The desktop's game: the screen it shows in a window, and the save folder that it keeps to itself.
#include "host/desktop/Game.h"

#include "engine/scene/Director.h"
#include "screens/StartupConfig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/SaveFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using host::SaveFolderLock;

namespace {

/// Portrait windows are the game's own screen. A squarer one shows a tablet's in its middle, between bars: the design
/// is whole, its 1280 units of height from the window's top to its bottom.
TEST(Game, ShowsTheWholeDesignInAWindowOfAnyShape)
{
    // In a window with bars, the screen keeps the window's height, and its width comes to just
    // under three quarters of that in whole pixels, as 539 for 720. The limit lies between two
    // cases one pixel apart: 1000 by 1300 is filled, and 1000 by 1299 gets a screen 973 wide.
    const struct {
        Size window;
        Size screen;
    } cases[] = {
        {{720, 1280}, {720, 1280}}, {{1080, 2340}, {1080, 2340}}, {{1000, 1300}, {1000, 1300}},
        {{1280, 720}, {539, 720}},  {{900, 900}, {674, 900}},     {{1000, 1299}, {973, 1299}},
        {{8192, 64}, {47, 64}},
    };
    for (const auto& [window, screen] : cases) {
        host::Game game({.size = window, .assetFolder = test::buildPath("Resources")});
        game.launch();
        const View& view = *Director::getInstance().getView();
        EXPECT_EQ(view.getFrameSize(), screen) << window.width << "x" << window.height;
        // The spare width is halved and an odd pixel goes to the right-hand bar: for 1280 and 539
        // the left one is 741 / 2, floored to 370, and the right one 371.
        EXPECT_EQ(view.getViewport(),
                  Rect(std::floor((window.width - screen.width) / 2), 0, screen.width, screen.height))
            << window.width << "x" << window.height;
        if (screen != window) {
            EXPECT_EQ(StartupConfig::getInstance().getResolutionType(), StartupConfig::ResolutonType::Tablet);
            EXPECT_FLOAT_EQ(Director::getInstance().getWinSize().height, 1280) << window.width << "x" << window.height;
        }
    }
}

std::vector<std::string> listFolder(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string() + " " + std::to_string(entry.file_size()));
    // A directory iterator gives its entries in no fixed order, so two listings can be compared
    // only once sorted.
    std::ranges::sort(names);
    return names;
}

TEST(SaveFolderLock, KeepsASecondGameOffTheFolderUntilTheFirstEnds)
{
    const test::SaveFolder saves;
    const std::string folder = saves.path() + "/new/saves";
    auto first = std::make_optional<SaveFolderLock>(folder);
    std::ofstream(folder + "/progress.db") << "kept";
    const auto before = listFolder(folder);

    try {
        SaveFolderLock second(folder);
        ADD_FAILURE() << "a second lock was given";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), ("the save folder " + folder + " is in use by another game").c_str());
    }
    // A refused lock must leave every name and size in the folder as it was.
    EXPECT_EQ(listFolder(folder), before);

    first.reset();
    // Braces, as parentheses would declare a variable named folder here instead of locking the
    // folder.
    EXPECT_NO_THROW(SaveFolderLock{folder});
}

TEST(SaveFolderLock, AFolderThatCannotBeMadeIsPlayedWithoutALock)
{
    const test::SaveFolder saves;
    // A plain file stands where the parent folder would have to be, so the save folder cannot be
    // made.
    std::ofstream(saves.path() + "/file") << "not a folder";
    const test::LogCapture log;
    EXPECT_NO_THROW(SaveFolderLock(saves.path() + "/file/saves"));
    EXPECT_TRUE(log.contains("Cannot lock " + saves.path() + "/file/saves/tarnaby.lock"));
}

} // namespace
