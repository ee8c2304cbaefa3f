/*
 * Checks that a key-value store keeps its promises about the file behind it, by reopening that
 * file with a second store. Changes stay in memory until a commit, or until the store is closed,
 * and a commit reaches the file whole or not at all. Damaged files, missing folders and full disks
 * cost a log line but leave a usable store.
 */
#include "engine/io/KeyValueStore.h"

#include "engine/io/FileUtils.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

using namespace engine;

namespace {

struct KeyValueStoreTest : testing::Test {
    test::TempFolder folder;
    // Built from the folder, which must therefore be declared first. The subfolder does not exist
    // yet, so the store has to make it.
    const std::string path = folder.path("save/progress.db");
    test::LogCapture log;
};

TEST_F(KeyValueStoreTest, OnlyCommittedValuesReachTheFile)
{
    const std::string awkward("it's\0\xff;--", 9);
    KeyValueStore store(path);
    store.setString("text'", awkward);
    store.setInt("number", -7);
    store.setBool("flag", false);
    store.setDouble("real", 0.1);
    store.setInt("removed", 1);
    store.commit();
    store.remove("removed");
    store.commit();
    store.setInt("number", 8);

    // Opened while the first store is still in use, so it sees what was committed and neither the
    // later 8 nor the removed key.
    const KeyValueStore reopened(path);
    EXPECT_EQ(reopened.getString("text'"), awkward);
    EXPECT_EQ(reopened.getInt("number"), -7);
    // The fallback is the opposite of the stored value, so a lost key would show.
    EXPECT_FALSE(reopened.getBool("flag", true));
    EXPECT_EQ(reopened.getDouble("real"), 0.1);
    EXPECT_EQ(reopened.getInt("removed", 5), 5);
}

TEST_F(KeyValueStoreTest, TheSharedStoreReopensFromItsFileAndStartsEmptyInMemory)
{
    FileUtils::setWritablePath(folder.path("save/"));
    KeyValueStore::getInstance().setInt("kept", 1);
    // There was no commit, so closing has to save the value.
    KeyValueStore::close();
    EXPECT_EQ(KeyValueStore::getInstance().getInt("kept"), 1);

    FileUtils::setWritablePath("");
    KeyValueStore::getInstance().setInt("lost", 2);
    KeyValueStore::close();
    EXPECT_FALSE(KeyValueStore::getInstance().contains("lost"));
}

TEST_F(KeyValueStoreTest, AProcessKilledWhileSavingLeavesWholeFrames)
{
    constexpr int kKeys = 12;
    int lastFrame = 0;
    for (int round = 0; round < 40; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        if (child == 0) {
            KeyValueStore store(path);
            for (int frame = lastFrame + 1;; ++frame) {
                // Every frame writes its number to all keys. The padding brings a frame to about
                // 36 KB, which gives the kill a chance to land in the middle of a save.
                for (int key = 0; key < kKeys; ++key)
                    store.setString(std::to_string(key), std::to_string(frame) + std::string(3000, ' '));
                store.commit();
                std::ignore = write(saved[1], "", 1);
            }
        }
        char signal = 0;
        // With its own copy of the write end closed, the parent reads an end of file if the child
        // dies early, instead of waiting forever.
        close(saved[1]);
        // One byte means that at least one frame of this round is committed, so the number must
        // have grown.
        ASSERT_EQ(read(saved[0], &signal, 1), 1);
        // Moves the kill to another moment each round, from 0 to about 3.8 milliseconds after the
        // first commit.
        usleep(round * 97);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(saved[0]);

        const KeyValueStore store(path);
        ASSERT_GT(store.getInt("0"), lastFrame);
        lastFrame = store.getInt("0");
        // A key with another number would mean that the file holds parts of two frames.
        for (int key = 1; key < kKeys; ++key)
            ASSERT_EQ(store.getInt(std::to_string(key)), lastFrame);
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(KeyValueStoreTest, ACorruptFileIsSetAsideAndNeverOverwritten)
{
    // The temporary store saves as it is destroyed, at the end of this statement.
    KeyValueStore(path).setString("long", std::string(20'000, 'x'));
    const std::string cutShort = folder.read("save/progress.db").substr(0, 9000);
    const std::string garbage(500, '?');

    // The second damaged file gets a name of its own, so that it does not replace the first. Each
    // store starts empty and saves its fresh value when the round ends.
    for (const std::string& content : {cutShort, garbage}) {
        folder.write("save/progress.db", content);
        KeyValueStore store(path);
        EXPECT_FALSE(store.contains("long"));
        store.setInt("fresh", 1);
    }
    EXPECT_EQ(folder.read("save/progress.db.corrupt"), cutShort);
    EXPECT_EQ(folder.read("save/progress.db.corrupt2"), garbage);
    EXPECT_EQ(log.count("is corrupt"), 2);
    EXPECT_EQ(KeyValueStore(path).getInt("fresh"), 1);
}

TEST_F(KeyValueStoreTest, WorksInMemoryWhenTheFolderCannotBeMade)
{
    folder.write("save", "a file in the folder's place");
    KeyValueStore store(path);
    store.setInt("level", 3);
    store.commit();
    EXPECT_EQ(store.getInt("level"), 3);
    // Opening and committing together log the path once, not once per attempt.
    EXPECT_EQ(log.count(path), 1);
}

TEST_F(KeyValueStoreTest, AFullDiskKeepsTheOldSaveAndTheChangesForLater)
{
    KeyValueStore store(path);
    store.setInt("level", 3);
    store.commit();

    rlimit normal;
    getrlimit(RLIMIT_FSIZE, &normal);
    // No file may grow beyond the present size of the save, which acts like a full disk. Only the
    // soft limit is lowered, as an ordinary process could not raise the hard one again.
    const rlimit full{std::filesystem::file_size(path), normal.rlim_max};
    // The signal sent for exceeding the limit would end the process by default. Ignored, it lets
    // the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.setInt("level", 4);
    store.setString("long", std::string(50'000, 'x'));
    store.commit();
    setrlimit(RLIMIT_FSIZE, &normal);

    EXPECT_EQ(log.count("Cannot save"), 1);
    EXPECT_EQ(KeyValueStore(path).getInt("level"), 3);
    store.setInt("other", 1);
    store.commit();
    // The failed changes were kept, so the next commit saves them along with its own.
    EXPECT_EQ(KeyValueStore(path).getInt("level"), 4);
}

} // namespace
