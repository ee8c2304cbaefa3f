// Games that follow one another in one process, each made and ended through the host's own calls and nothing else.
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/widget/EditBox.h"
#include "platform/java/ClientSDK.h"
#include "platform/progress/UserManager.h"
#include "tests/game/Player.h"
#include "tests/support/SaveFolder.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/resource/ResourceManager.h"
#include "vornCore/component/storage/SQLite.h"

#include <climits>
#include <thread>

using namespace testing;
using drive::screen::findTouchable;
using test::Player;

namespace {

constexpr int kSecond = 60;
constexpr const char* kLongSession = "trackEvent Duration_15min";
constexpr const char* kButtonSound = "sounds/button.mp3";

/// What one game shows a player, and what it has loaded for that.
struct Showing {
    /// Without a save folder each game has a new player.
    int topLevelAtStart = 0;
    uint64_t framesToStartButton = 0;
    size_t preloadedFiles = 0;
    size_t actions = 0;
    long buttonSounds = 0;
    std::string music;
    long longSessionEvents = 0;
    bool editEndsElsewhere = false;

    bool operator==(const Showing&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Showing& showing)
{
    return out << "top level " << showing.topLevelAtStart << ", " << showing.framesToStartButton
               << " frames to the start button, " << showing.preloadedFiles << " files preloaded, " << showing.actions
               << " actions, " << showing.buttonSounds << " button sounds, music '" << showing.music << "', "
               << showing.longSessionEvents << " long-session events, an edit "
               << (showing.editEndsElsewhere ? "ends" : "goes on") << " on a touch elsewhere";
}

size_t countPreloadedFiles()
{
    const engine::RefPtr<FrameLoader> list(FrameLoader::create());
    ResourceManager::getInstance().initFrameLoader(*list);
    return list->getResources().size();
}

/// A box in the corner of the screen is tapped, and then the opposite corner.
bool endsEditOnATouchElsewhere(drive::Driver& driver)
{
    const engine::RefPtr<engine::EditBox> box(engine::EditBox::create({300, 80}, "transfer.png"));
    engine::Director::getInstance().getRunningScene()->addChild(box.get(), INT_MAX);
    driver.tap(box->convertToWorldSpace(box->getContentSize().toVec2() / 2.0f));
    const bool began = box->isEditing();
    driver.tap(engine::Director::getInstance().getWinSize().toVec2() - engine::Vec2(5));
    const bool ended = !box->isEditing();
    box->removeFromParent();
    return began && ended;
}

/// The results that reached the handlers of a game that had ended, each as the game's number and the result's kind.
std::vector<std::string> lateResults;
int gameInPlay = 0;

/// Once the preload has set the result callbacks of this game, those of a game that has ended only note what reaches
/// them.
void noteLateResults(int game)
{
    const auto wrap = [game](auto& callback, const char* kind) {
        callback = [game, kind, ours = callback](auto... arguments) {
            if (game != gameInPlay)
                return lateResults.push_back(std::to_string(game) + " " + kind);
            if (ours)
                ours(arguments...);
        };
    };
    wrap(ClientSDK::onPaymentResultCallback, "payment");
    wrap(ClientSDK::onRewardAdResultCallback, "reward");
    wrap(ClientSDK::onAdClosedCallback, "ad closed");
    wrap(ClientSDK::onAdshowdCallback, "ad shown");
}

/// After a game has ended, a turn runs whatever it has left queued.
void runWhatTheGameLeft()
{
    gameInPlay = 0;
    engine::Scheduler::getInstance().update(0);
}

/// That, and then the Java part posts a result of each kind, which the next game's first frame runs.
void postResultsBetweenGames()
{
    runWhatTheGameLeft();
    std::jthread([] {
        constexpr int kVideo = 1;
        ClientSDK::postRewardAdResult(true, kVideo);
        ClientSDK::postAdShown(kVideo, "freevideo");
        ClientSDK::postAdClosed(kVideo, "freevideo");
        ClientSDK::postPaymentResult(0, 1);
    });
}

/// From the launch to the cover, where an edit box is tried before the start button shows, and on to the map, where the
/// settings are opened and closed three times. The first game is then played for a quarter of an hour, and left in the
/// background. Each asks for a video as it ends.
Showing playGame(int game)
{
    const bool isFirst = game == 1;
    gameInPlay = game;
    Showing showing;
    Player player;
    drive::Driver& driver = player.driver;
    driver.await("cover");
    noteLateResults(game);
    showing.editEndsElsewhere = endsEditOnATouchElsewhere(driver);
    driver.waitUntil([] { return findTouchable("cover", "bt1"); }, "the start button");
    showing.framesToStartButton = engine::Director::getInstance().getTotalFrames();
    showing.topLevelAtStart = UserManager::getInstance().getUserRef().topLevelId;
    showing.preloadedFiles = countPreloadedFiles();
    showing.actions = cc::GameActionLibrary::getInstance().getFile().gameActions.size();

    const auto countLongSessions = [&] {
        return std::ranges::count_if(player.javaCalls,
                                     [](const std::string& call) { return call.starts_with(kLongSession); });
    };
    driver.frames(2 * kSecond);
    showing.longSessionEvents = countLongSessions();
    player.resumeAt(8);
    const auto countButtonSounds = [&] { return std::ranges::count(player.audio.playedPaths(), kButtonSound); };
    const long before = countButtonSounds();
    for (int time = 0; time < 3; ++time) {
        driver.press("map", "bt1");
        driver.await("setting");
        driver.back();
        driver.frames(kSecond);
    }
    showing.buttonSounds = countButtonSounds() - before;
    showing.music = player.getMusic();

    if (isFirst) {
        driver.setStepsPerDraw(kSecond);
        driver.frames(15 * 60 * kSecond);
        driver.getGame().setInBackground(true);
    }
    driver.frames(kSecond);
    showing.longSessionEvents += countLongSessions();
    ClientSDK::showRewardAd(ClientSDK::AD_GAME_PASSLEVEL, 1);
    return showing;
}

TEST(StartingOver, TheThirdGameOfAProcessStartsAsTheFirst)
{
    Showing first = playGame(1);
    postResultsBetweenGames();
    playGame(2);
    postResultsBetweenGames();
    const Showing third = playGame(3);
    runWhatTheGameLeft();
    EXPECT_EQ(first.longSessionEvents, 1);
    first.longSessionEvents = 0; // once a process
    EXPECT_EQ(third, first);
    EXPECT_THAT(lateResults, IsEmpty());
}

/// What a new player sees, hears and keeps of one game in a save folder of their own.
struct Journey {
    /// Each as its frame, its file and whether it loops, in the order of their starts.
    std::vector<std::string> sounds;
    std::vector<std::string> javaCalls;
    /// Every key with its value, once the game has ended.
    std::vector<std::string> store;
};

std::vector<std::string> describeSounds(const test::RecordingAudioDevice& audio)
{
    std::vector<std::string> sounds;
    for (const auto& [id, sound] : audio.sounds)
        sounds.push_back(engine::format("%llu %s%s", static_cast<unsigned long long>(sound.frame), sound.path.c_str(),
                                        sound.loop ? " looping" : ""));
    return sounds;
}

std::vector<std::string> readStore(const std::string& folder)
{
    cc::SQLite file;
    file.open(folder + "/" + engine::KeyValueStore::kFileName);
    std::vector<std::string> rows;
    file.execute("SELECT key || '=' || value FROM saved ORDER BY key",
                 [&](int, int, const char* text, int length) { rows.emplace_back(text, length); });
    return rows;
}

/// From the launch through the cover, whose start button leads a new player to the first level; that is won, and the
/// game ends on the map that follows.
Journey winTheFirstLevel(const std::string& saveFolder)
{
    Journey journey;
    {
        Player player(saveFolder);
        player.passCover();
        player.awaitTurn();
        player.win();
        player.driver.await("map");
        player.driver.frames(2 * kSecond);
        journey.sounds = describeSounds(player.audio);
        journey.javaCalls = player.javaCalls;
    }
    journey.store = readStore(saveFolder);
    return journey;
}

/// In between, a player who began on another day, in another folder, goes from the map to the eighth level, sees its
/// guide, and leaves it for the map.
void playElsewhere(const std::string& saveFolder)
{
    Player player(saveFolder);
    player.resumeAt(8);
    UserManager::getInstance().setDateOfFirstPlay("2024-3-9");
    player.chooseLevel(8);
    player.begin();
    EXPECT_TRUE(UserManager::getInstance().getUserRef().teachDone.contains(8));
    player.driver.press("battleui", "bt1");
    player.driver.press("pause", "bt5");
    player.driver.await("map");
    player.driver.frames(2 * kSecond);
    EXPECT_EQ(player.getMusic(), "music_map");
}

TEST(StartingOver, ANewPlayerAfterAnotherWithProgressStartsAsTheFirst)
{
    const test::SaveFolder first, between, third;
    const Journey expected = winTheFirstLevel(first.path());
    ASSERT_THAT(expected.store, Contains(StartsWith("UserDefault_Score=1_")));
    playElsewhere(between.path());
    const Journey journey = winTheFirstLevel(third.path());
    EXPECT_EQ(journey.sounds, expected.sounds);
    EXPECT_EQ(journey.javaCalls, expected.javaCalls);
    EXPECT_EQ(journey.store, expected.store);
}

} // namespace
