/*
 * Saves and loads a player's progress through a key-value file in a temporary folder. A test
 * changes a UserManager through its setters, lets a frame end with step(), and then reads the file
 * through a second store, or loads a second manager, so that values still in memory cannot pass
 * for saved ones. KeyValueStore::getInstance() works on the current writable path, so the tests
 * change players by changing that path. The later tests put damaged or foreign text straight into
 * the store and check what load() makes of it.
 */
#include "platform/progress/UserManager.h"

#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/stage/Stage.h"
#include "vornCore/component/sound/SoundManager.h"

using namespace engine;

namespace {

struct UserManagerTest : test::Stage {
    UserManagerTest() { FileUtils::setWritablePath(folder.path()); }
    // This body runs before the members are destroyed, so the path is reset while the folder still
    // exists.
    ~UserManagerTest() override { FileUtils::setWritablePath(""); }
    // Opens the file anew instead of asking the shared store, and so sees just what has been
    // written out.
    KeyValueStore onDisk() const { return KeyValueStore(folder.path(KeyValueStore::kFileName)); }

    test::TempFolder folder;
    UserManager user;
};

TEST_F(UserManagerTest, TheChangesOfAFrameReachTheDiskTogetherAtItsEnd)
{
    // The folder is empty here, so load() has to supply the defaults: level 1 and a first visit.
    user.load();
    EXPECT_EQ(user.getUserRef().topLevelId, 1);
    EXPECT_TRUE(user.getUserRef().isFirstTimeEnterGame);

    user.setTopLevelId(13);
    user.setIsFirstTimeEnterGame(false);
    user.setIsCompleteTeachMap(5, true);
    user.setUserScore(12, 42000);
    // Set after level 12 but expected before it in the saved text, as scores are written in order
    // of level. A score of 0 still counts as a pass: isLevelPass(3) holds after the restart.
    user.setUserScore(3, 0);
    cc::SoundManager::getInstance().setSoundCanPlay(false);
    user.save(SaveState::Settings);
    // The setters and save() have run, yet the file has no key until step() ends the frame.
    EXPECT_FALSE(onDisk().contains("UserDefault_TopLevelId"));
    step();
    EXPECT_EQ(onDisk().getInt("UserDefault_TopLevelId"), 13);
    EXPECT_EQ(onDisk().getString("UserDefault_Score"), "3_0,12_42000,");
    EXPECT_EQ(onDisk().getString("UserDefault_TeachVec"), "5_1,");

    // Turned on again so that the silence found below can come from load() alone, not from the
    // state left by this test.
    cc::SoundManager::getInstance().setSoundCanPlay(true);
    UserManager restarted;
    restarted.load();
    EXPECT_EQ(restarted.getUserRef().topLevelId, 13);
    EXPECT_FALSE(restarted.getUserRef().isFirstTimeEnterGame);
    EXPECT_TRUE(restarted.isLevelPass(3));
    EXPECT_FALSE(cc::SoundManager::getInstance().isSoundCanPlay());
    EXPECT_TRUE(cc::SoundManager::getInstance().isMusicCanPlay());
}

TEST_F(UserManagerTest, EachUnitWritesOnlyItsOwnKeys)
{
    const std::vector<std::string> progress{"UserDefault_MapId",
                                            "UserDefault_TopLevelId",
                                            "UserDefault_isFirstTimeEnterMapCover",
                                            "UserDefault_isFirstMapTeachingComplete",
                                            "UserDefault_isFirstTimeEnterGame",
                                            "UserDefault_isFirstTimeCreatePrePropNode",
                                            "UserDefault_TeachVec",
                                            "UserDefault_dateOfFirstPlay"};
    const std::vector<std::string> settings{"UserDefault_Music", "UserDefault_Sound"};
    const std::vector<std::string> scores{"UserDefault_Score"};
    // Pointers to the lists, so that the check below can tell by identity whether a key belongs to
    // the unit just saved.
    const std::pair<SaveState, const std::vector<std::string>*> cases[] = {
        {SaveState::Progress, &progress}, {SaveState::Settings, &settings}, {SaveState::Scores, &scores}};
    for (const auto& [unit, written] : cases) {
        const test::TempFolder empty;
        // A new folder for each unit, or the keys of the unit before would be found as well.
        FileUtils::setWritablePath(empty.path());
        user.save(unit);
        for (const std::vector<std::string>* keys : {&progress, &settings, &scores})
            for (const std::string& key : *keys)
                EXPECT_EQ(KeyValueStore::getInstance().contains(key), keys == written)
                    << "unit " << int(unit) << ", " << key;
        // Closed while `empty` still exists, since the folder goes at the end of this pass.
        KeyValueStore::close();
    }
}

TEST_F(UserManagerTest, DamagedPairsAreSkipped)
{
    // Of these entries the empty one, "5", "6_" and "_" lack a level or a score and are dropped.
    // "7__1200" reads as level 7 with 1200 in spite of the doubled separator, and the "x" of "8_x"
    // reads as 0.
    KeyValueStore::getInstance().setString("UserDefault_Score", "4_900,,5,6_,_,7__1200,8_x");
    // A flag of 2 counts as seen and is written back as 1; a flag of 0 keeps its entry.
    KeyValueStore::getInstance().setString("UserDefault_TeachVec", "5_1,6_0,9_2,");
    user.load();
    EXPECT_EQ(user.scoreVecDataToString(), "4_900,7_1200,8_0,");
    EXPECT_EQ(user.getUserRef().teachVecDataToString(), "5_1,6_0,9_1,");
}

TEST_F(UserManagerTest, ATopLevelThatIsNoLevelReadsAsTheFirst)
{
    // A saved "1" gives the same level as the fallback, so the log is what tells a good value from
    // a replaced one.
    const struct {
        const char* saved;
        int top;
        bool logged;
    } cases[] = {{"abc", 1, true}, {"", 1, true}, {"0", 1, true}, {"-4", 1, true}, {"1", 1, false}, {"38", 38, false}};
    for (const auto& [saved, top, logged] : cases) {
        test::LogCapture log;
        KeyValueStore::getInstance().setString("UserDefault_TopLevelId", saved);
        UserManager restarted;
        restarted.load();
        EXPECT_EQ(restarted.getUserRef().getTopLevelId(), top) << saved;
        EXPECT_EQ(log.contains("UserDefault_TopLevelId"), logged) << saved;
    }
}

/// Every field that a load fills, as text.
std::string describe(const UserManager& user)
{
    const UserRef& progress = user.getUserRef();
    // The flags print as four digits in the order of the arguments: 1011 means that only
    // isFirstMapTeachingComplete is false.
    return format("map %d, top %d, flags %d%d%d%d, guides '%s', first played '%s', scores '%s'", progress.mapId,
                  progress.topLevelId, progress.isFirstTimeEnterMapCover, progress.isFirstMapTeachingComplete,
                  progress.isFirstTimeEnterGame, progress.isFirstTimeCreatePrePropNode,
                  progress.teachVecDataToString().c_str(), progress.dateOfFirstPlay.c_str(),
                  user.scoreVecDataToString().c_str());
}

/// One player's progress, and then the store of another player, who has one score and one guide seen, and then one of
/// nobody, as a game that follows another in the process finds them.
TEST_F(UserManagerTest, ALoadGivesExactlyWhatTheStoreHolds)
{
    user.load();
    // Each value differs from its default, so a field that load() fails to reset shows up in the
    // text below.
    user.setTopLevelId(8);
    user.setTopMapId(1);
    user.setIsFirstTimeEnterMapCover(false);
    user.setIsFirstMapTeachingComplete(true);
    user.setIsFirstTimeEnterGame(false);
    user.setIsFirstTimeCreatePrePropNode(false);
    user.setIsCompleteTeachMap(8, true);
    user.setDateOfFirstPlay("2024-3-9");
    for (int level = 1; level < 8; ++level)
        user.setUserScore(level, 100);

    const test::TempFolder another;
    FileUtils::setWritablePath(another.path());
    // Two keys alone are stored. The map, the top level, the flags and the date must therefore
    // fall back to defaults and not keep the first player's values.
    KeyValueStore::getInstance().setString("UserDefault_Score", "2_300,");
    KeyValueStore::getInstance().setString("UserDefault_TeachVec", "1_1,");
    user.load();
    EXPECT_EQ(describe(user), "map 0, top 1, flags 1011, guides '1_1,', first played '', scores '2_300,'");

    FileUtils::setWritablePath("");
    user.load();
    // A manager that has never loaded gives the expected text, so the defaults of construction and
    // of load() must agree.
    EXPECT_EQ(describe(user), describe(UserManager())) << "a new player";
}

} // namespace
