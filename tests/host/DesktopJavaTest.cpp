#include "host/desktop/DesktopJava.h"

#include "engine/core/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "host/desktop/Game.h"
#include "host/desktop/Options.h"
#include "host/desktop/QuitDialog.h"
#include "platform/java/ClientSDK.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace host;

namespace {

struct DesktopJavaTest : testing::Test {
    DesktopJavaTest()
    {
        FileUtils::setAssetRoot(test::buildPath("Resources"));
        java::setBackend(standIn);
        director.setView(std::make_unique<View>("Test", Size(720, 1280)));
        director.runWithScene(Scene::create());
        director.step();
    }
    void tap(const Node* node) const
    {
        const View& view = *director.getView();
        // The node's anchor point goes from world to frame coordinates, which is what the view
        // takes; a beginning and an end at one place make a tap.
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
            view.handleTouch(phase, 0, view.designToFrame(node->convertToWorldSpace(node->getAnchorPointInPoints())));
    }

    Director& director = Director::getInstance();
    const std::shared_ptr<DesktopJava> standIn = std::make_shared<DesktopJava>();
};

TEST_F(DesktopJavaTest, AVideoPaysAndThenCloses)
{
    std::string results;
    ClientSDK::onRewardAdResultCallback = [&](bool rewarded, int id) {
        results += format("reward %d %d;", rewarded, id);
    };
    ClientSDK::onAdClosedCallback = [&](int kind, const char* name) { results += format("closed %d %s;", kind, name); };
    ASSERT_TRUE(ClientSDK::hasRewardAd(""));
    ClientSDK::showRewardAd("", 2);
    // Once this returns the results have been posted, yet the text must still be empty: handlers
    // run in the director's step, in the order reward, then close.
    standIn->waitForCallbacks();
    EXPECT_EQ(results, "");
    director.step();
    EXPECT_EQ(results, "reward 1 2;closed 2 freevideo;");
}

TEST_F(DesktopJavaTest, TheQuitDialogAsksBeforeItQuits)
{
    ClientSDK::onQuit();
    ASSERT_TRUE(QuitDialog::find());
    tap(QuitDialog::find()->getStayButton());
    EXPECT_FALSE(QuitDialog::find());
    EXPECT_FALSE(director.isEnding());

    // Staying has removed the first dialog, so quitting needs a new one.
    ClientSDK::onQuit();
    tap(QuitDialog::find()->getQuitButton());
    EXPECT_TRUE(director.isEnding());
}

// The results of a video asked for at the very end of a game are posted before the game's turns are dropped, and so
// none of them waits for the next game. Each try is a race, which the order of the end once lost nine times in ten.
TEST(DesktopGame, LeavesNoResultOfItsLastVideoToTheNext)
{
    int heard = 0;
    for (int game = 0; game < 20; ++game) {
        {
            Game ending({.size = Size(480, 854), .assetFolder = test::buildPath("Resources")});
            ClientSDK::showRewardAd("", 2);
        }
        // Set only after the game has ended, so whatever the update below brings to them was left
        // over from it.
        ClientSDK::onRewardAdResultCallback = [&](bool, int) { ++heard; };
        ClientSDK::onAdClosedCallback = [&](int, const char*) { ++heard; };
        Scheduler::getInstance().update(0);
    }
    EXPECT_EQ(heard, 0);
}

TEST(Options, SavesGoToTheDataFolderByDefault)
{
    setenv("HOME", "/home/player", true);
    setenv("XDG_DATA_HOME", "relative", true);
    // A relative XDG_DATA_HOME is passed over in favour of the folder under HOME; an absolute one,
    // as below, is used.
    EXPECT_EQ(Options::parse({}).saveFolder, "/home/player/.local/share/tarnaby");
    setenv("XDG_DATA_HOME", "/data", true);
    EXPECT_EQ(Options::parse({}).saveFolder, "/data/tarnaby");
}

} // namespace
