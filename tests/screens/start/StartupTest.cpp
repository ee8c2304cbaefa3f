/*
 * Steps a whole game frame by frame from its launch through the cover, map and loading scenes, and
 * checks what can be seen from outside: the running scene's name, the calls to Java, the log and
 * the sounds played. Tests on the fixture set progress or hide an asset before they drive the
 * first frame, because the preload acts on these on its way to the cover. The managers are
 * singletons of the process, so what one game leaves in them can reach the next, and two tests are
 * about just that.
 */
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "platform/java/ClientSDK.h"
#include "platform/progress/UserManager.h"
#include "screens/GameData.h"
#include "screens/NativeEntry.h"
#include "screens/RuntimeConfigManager.h"
#include "screens/StartupConfig.h"
#include "screens/forms/FormTools.h"
#include "screens/forms/UIFormNetLoading.h"
#include "screens/scenes/LoadingScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingAudioDevice.h"
#include "tests/support/game/DrivenGame.h"
#include "tests/support/game/LackingAssets.h"
#include "vornCore/component/animation/Rig.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/sound/SoundManager.h"

#include <set>

using namespace engine;
using namespace testing;
using drive::screen::getSceneName;
using GameState = vorn::RuntimeConfigManager::GameState;

namespace {

TEST(StartupConfig, ClassesScreensAndPlacesRectanglesInThem)
{
    using enum StartupConfig::ResolutonType;
    // The first, second and last frames are fitted by width, the other two by height, and the rest
    // is split evenly. At 1080 by 2160 the scale is 1080 / 720 = 1.5, so 1280 becomes 1920 and
    // half of the spare 240 gives y = 120. At 1200 by 1920 it is 1920 / 1280 = 1.5, so 720 becomes
    // 1080 and x = 60. A negative y means that the design is taller than the frame: 1440 by 1800
    // doubles it to 2560, which overhangs by 380 at each end.
    const struct {
        Size frame;
        StartupConfig::ResolutonType type;
        Rect banner;
    } cases[] = {
        {{1080, 2160}, TallPhone, {{0, 120}, {1080, 150}}}, {{720, 1224}, Phone, {{0, -28}, {720, 100}}},
        {{1200, 1920}, ShortPhone, {{60, 0}, {1080, 150}}}, {{1536, 2048}, Tablet, {{192, 0}, {1152, 160}}},
        {{1440, 1800}, Phone, {{0, -380}, {1440, 200}}},
    };
    cc::GlobleConfig::getInstance().screenSize = StartupConfig::kDesignResolution;
    for (const auto& [frame, type, banner] : cases) {
        // The frame reaches the config through the director's view alone, so the view is replaced
        // before each new config is initialised.
        Director::getInstance().setView(std::make_unique<View>("", frame));
        StartupConfig config;
        config.init();
        EXPECT_EQ(config.getResolutionType(), type) << frame.height;
        EXPECT_EQ(config.convertToAdaptiveRect({{0, 0}, {720, 100}}), banner) << frame.height;
    }
}

struct Startup : test::DrivenGame {
    void enter(GameState state, bool withCurtain)
    {
        vorn::RuntimeConfigManager::getInstance().enterToNextScene(state, withCurtain);
    }
    // Looks at the direct children of the running scene, and takes a rig of whatever kind for the
    // curtain. A test that adds a rig of its own straight to the scene would therefore get true
    // here.
    bool hasCurtain() const
    {
        const auto isRig = [](Node* child) { return dynamic_cast<cc::Rig*>(child) != nullptr; };
        return std::ranges::any_of(Director::getInstance().getRunningScene()->getChildren(), isRig);
    }
};

TEST_F(Startup, PreloadResumesThePlayerAndHandsOverAfterItsTwentyFirstFrame)
{
    // Set before the first frame is driven, since the level and map expected below are derived
    // from these during the preload. The map id is not simply copied: 12 goes in and 8 comes out.
    UserManager::getInstance().setTopLevelId(4);
    UserManager::getInstance().setTopMapId(12);
    driver.waitUntil([] { return getSceneName() == "cover"; }, "the cover");

    // Twenty-one frames of preload, and one more in which the cover is the running scene.
    EXPECT_EQ(Director::getInstance().getTotalFrames(), 22u);
    EXPECT_EQ(GameData::getInstance().levelId, 4);
    EXPECT_EQ(GameData::getInstance().mapId, 8);
    EXPECT_EQ(javaCalls.front(), "hideBanner");
    driver.back();
    EXPECT_EQ(javaCalls.back(), "exitAlert");
}

TEST_F(Startup, FromThePreloadOnOneSoundStartsAtMostTwiceAFrame)
{
    driver.await("cover");
    const test::RecordingAudioDevice& audio = test::RecordingAudioDevice::install();
    const std::string hint = "sounds/battle_hint.mp3", cross = "sounds/battle_cross.mp3";
    // No frame is driven between these calls, so all four fall into the same one. The third hint
    // is dropped, while the other sound still starts, which shows that the limit counts per file.
    for (const std::string& name : {hint, hint, hint, cross})
        cc::SoundManager::getInstance().playSound(name);
    EXPECT_THAT(audio.playedPaths(), ElementsAre(hint, hint, cross));
}

TEST_F(Startup, AGameTakesOverNoPlayStateOfAnEarlierGameInTheProcessButThePlayTime)
{
    GameData& left = GameData::getInstance();
    // Assigning a braced list also resets each field that it does not name, so nothing else from
    // an earlier test survives here.
    left = {.starsBefore = 2,
            .levelUnlocked = true,
            .boardScale = 0.5f,
            .secondsPlayed = 100,
            .prevPropId = 3,
            .mapReady = false,
            .revivePending = true,
            .transitionReveal = false};
    UserManager::getInstance().setTopLevelId(4);
    driver.await("cover");
    // Leaves out the play time, which is meant to carry over. Comparing with a newly built object
    // spares the test from knowing the default values.
    const auto playState = [](const GameData& game) {
        return std::tuple(game.starsBefore, game.levelUnlocked, game.boardScale, game.prevPropId, game.mapReady,
                          game.revivePending);
    };
    EXPECT_EQ(playState(GameData::getInstance()), playState(GameData()));
    EXPECT_EQ(GameData::getInstance().secondsPlayed, 100) << "the timer has not ticked yet";
    EXPECT_EQ(GameData::getInstance().levelId, 4);
}

TEST_F(Startup, WithoutTheGameDataTheMapStillOpensAndALevelStillEnds)
{
    // Both objects must exist before the first frame: the file has to be absent when the preload
    // looks for it, and the log has to hold the lines from then on.
    const test::LackingAssets lacking({"gamedata.bin"});
    const test::LogCapture log;
    driver.await("cover");
    enter(GameState::WorldMap, false);
    driver.await("map");
    driver.start(5); // where colour bombs go off, whose effects the game-data file names
    driver.autoplay();
    driver.waitUntil(
        [] {
            return drive::screen::isShown("win") || drive::screen::isShown("retry") ||
                   drive::screen::isShown("more_5") || drive::screen::isShown("map");
        },
        "the level's end");

    std::vector<std::string> missing;
    std::ranges::copy_if(log.lines, std::back_inserter(missing),
                         [](const std::string& line) { return line.starts_with("Missing"); });
    // A set drops duplicates, so the sizes differ as soon as one line occurs twice. An empty list
    // would pass too, which the next expectation rules out.
    EXPECT_THAT(std::set(missing.begin(), missing.end()), SizeIs(missing.size())) << "each is named once";
    EXPECT_TRUE(std::ranges::any_of(missing, [](const std::string& line) {
        return line.starts_with("Missing effect");
    })) << "the effects that the game data names";
}

/// A host under a Java machine may keep its application object for the next game, which must not name the file that
/// the last one gave up for.
TEST(Launch, AGameThatFollowsOneThatGaveUpOnTheSameApplicationStartsAsTheFirst)
{
    {
        // The block ends the first game and brings the hidden file back before the second launch,
        // which needs it.
        test::RecordedGame refused({.size = Size(480, 854), .assetFolder = test::buildPath("Resources")});
        const test::LackingAssets lacking({"gameaction.bin"});
        EXPECT_THROW(refused.driver.await("cover"), std::runtime_error);
    }
    ASSERT_EQ(getUnusableFile(), "gameaction.bin");

    FileUtils::setAssetRoot(test::buildPath("Resources"));
    Director& director = Director::getInstance();
    director.setView(std::make_unique<View>("Tarnaby", Size(480, 854)));
    ASSERT_TRUE(getNativeApplication()->applicationDidFinishLaunching());
    EXPECT_EQ(getUnusableFile(), "");
    const auto offersToStart = [] { return drive::screen::findTouchable("cover", "bt1") != nullptr; };
    // Bounded by the frame count and by the director's ending, so that a launch that fails ends in
    // a failed expectation and not in an endless loop.
    while (!offersToStart() && director.getTotalFrames() < drive::Driver::kPatience && !director.isEnding())
        director.step();
    EXPECT_TRUE(offersToStart());
}

TEST_F(Startup, ALongSessionIsReportedOnce)
{
    GameData::getInstance().initTimer();
    const auto play = [](int seconds) {
        for (int second = 0; second < seconds; ++second)
            Scheduler::getInstance().update(1);
    };
    // Fifteen minutes are 900 seconds, and the report is not yet due at exactly that point. The
    // next 1000 seconds lead to 1900, past twice the span, so a report that repeated would show up
    // as a second call.
    play(900);
    EXPECT_THAT(javaCalls, IsEmpty());
    play(1000);
    EXPECT_THAT(javaCalls, ElementsAre(StartsWith("trackEvent Duration_15min")));
}

TEST_F(Startup, TheCurtainClosesOverOneSceneAndOpensOverTheNext)
{
    driver.await("cover");
    enter(GameState::WorldMap, true);
    driver.frames(10);
    EXPECT_TRUE(getSceneName() == "cover" && hasCurtain());
    driver.await("map");
    EXPECT_TRUE(hasCurtain());
    driver.frames(60);
    EXPECT_FALSE(hasCurtain());

    enter(GameState::WorldMap, false);
    driver.frames(2);
    EXPECT_FALSE(hasCurtain());
}

TEST_F(Startup, WithoutItsCurtainTheSceneStillChanges)
{
    driver.frames(22);
    // Changed only after the cover is up, so that the curtain's rig is what fails to load. The
    // scene must then change in the very next frame, with no animation to wait for.
    cc::GlobleConfig::getInstance().rigAnimationDataPathFormat = "nowhere/%s";
    cc::GlobleConfig::getInstance().rigJsonPathFormat = "nowhere/%s";
    enter(GameState::Loading, true);
    driver.frames(1);
    EXPECT_EQ(getSceneName(), "loading");
}

TEST_F(Startup, TheLoadingSceneAndTheWaitingPopUpEachCallBackOnce)
{
    driver.await("cover");
    enter(GameState::Loading, false);
    driver.await("loading");
    int completions = 0, ends = 0;
    // The cast to a reference throws if another scene is running, which fails the test at once.
    dynamic_cast<vorn::LoadingScene&>(*Director::getInstance().getRunningScene()).onCompleted = [&] { ++completions; };
    vorn::forms::open<vorn::UIFormNetLoading>("loading_2")->registerAniEndCallBack([&] { ++ends; });

    driver.frames(30);
    // Neither count can go down, so a sum of zero means that both are zero.
    EXPECT_EQ(completions + ends, 0);
    driver.frames(200);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(driver.stats().popups, IsEmpty());
    const auto isShown = [](const char* name) {
        return cc::UIManager::getInstance().getFormByName("loading")->findElement(name)->isVisible();
    };
    // Each term counts as 0 or 1, so exactly one of the three elements must be visible.
    EXPECT_EQ(isShown("or3") + isShown("or4") + isShown("or5"), 1);
}

TEST_F(Startup, AShakeEndsWhereItBeganAndATapHintFadesInAndOut)
{
    driver.await("cover");
    Node* node = Node::create();
    Director::getInstance().getRunningScene()->addChild(node);
    GameData::shakeScreen(node, 10);
    const cc::Rig* hint = GameData::addClickRig(node, 0.2f, false);

    driver.frames(2);
    EXPECT_GT(node->getPositionY(), 0);
    EXPECT_EQ(hint->getOpacity(), 0);
    driver.frames(45);
    // The node was never moved from the origin, so its distance from there is what the shake left
    // over; the tolerance allows for rounding.
    EXPECT_NEAR(glm::length(node->getPosition()), 0, 1e-3);
    EXPECT_EQ(hint->getOpacity(), 255);
    driver.frames(400);
    EXPECT_EQ(hint->getOpacity(), 0);
}

} // namespace
