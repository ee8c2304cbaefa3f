/*
 * Plays the game on saves that are cut short, by SIGKILL or by a disk without room, and checks
 * that what is left is a whole save. In the first test each life of the game is a child process
 * that tells its wins through a pipe, so the parent knows what the save must hold. KilledSave
 * keeps the folder, the dice and the highest win across those lives, and its check() belongs after
 * playAndKill() has reaped the child. The second test stays in one process and takes the room away
 * with a resource limit.
 */
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "platform/progress/UserManager.h"
#include "tests/faults/game/Campaign.h"
#include "tests/faults/game/Player.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <random>

using namespace engine;
using campaign::require;
using test::Player;

namespace {

namespace fs = std::filesystem;

/// What a launch would find, read from a copy so that the game itself has to recover from an interrupted write.
UserManager readSave(const std::string& folder)
{
    const test::TempFolder copy;
    fs::copy(folder, copy.path());
    const test::LogCapture log;
    FileUtils::setWritablePath(copy.path());
    UserManager user;
    user.load();
    FileUtils::setWritablePath("");
    KeyValueStore::getInstance(); // closes the copy
    // Any logged line fails the load. Arguments are evaluated before the call, so front() must be
    // kept off an empty list.
    require(log.lines.empty(), log.lines.empty() ? "" : log.lines.front());
    return user;
}

/// One save, played on by one process after another, each of which is killed.
class KilledSave {
public:
    explicit KilledSave(int seed) : _dice(unsigned(seed)) {}

    /// Every other kill waits for the game to begin a write, since a random moment is hardly ever inside one.
    void playAndKill(bool whileSaving)
    {
        int channel[2];
        require(pipe(channel) == 0, "no pipe");
        // Both rolls are made here, in the parent. Inside the child they would advance only the
        // child's copy of the dice, and the next life would get the same numbers.
        const pid_t game = campaign::spawn(
            [&, seed = roll(INT16_MAX), frame = roll(kLongestLifeFrames)] { playForEver(seed, frame, channel[1]); });
        // With the parent's writing end closed, read() reports the end of the channel once the
        // child is dead. Left open, it would block the second readWins() for good.
        close(channel[1]);

        readWins(channel[0]);
        const int watcher = inotify_init();
        if (whileSaving)
            awaitJournal(watcher);
        usleep(unsigned(roll(kLongestDelayMicroseconds)));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        // A game that crashed or exited before the kill has another wait status, and fails here
        // rather than passing as killed.
        require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game ended by itself");
        readWins(channel[0]);
        close(channel[0]);
        close(watcher);
        _interruptedWrites += fs::exists(_folder.path(KeyValueStore::kFileName) + "-journal");
    }

    void check() const
    {
        const UserManager user = readSave(_folder.path());
        const int top = user.getUserRef().topLevelId;
        // A win of level 5 asks for 6 or more. More is fine, as a win is told a frame after it is
        // announced, and the kill can come before the telling.
        require(top > _highestWon, format("level %d was won, but the save is at %d", _highestWon, top));
        require(user.getUserRef().isFirstTimeEnterGame == (top == 1), "the first win is half saved");
        for (int level = 1; level <= top; ++level)
            require(user.isLevelPass(level) == (level < top), format("the win of level %d is half saved", level));
    }

    void playOn() const { Player({.saveFolder = _folder.path()}).playLevel(); }
    std::string summary() const
    {
        return format("%d inside a write, won up to level %d", _interruptedWrites, _highestWon);
    }

private:
    static constexpr int kLongestLifeFrames = 5000;
    static constexpr int kLongestDelayMicroseconds = 2000;
    static constexpr int kJournalWaitMilliseconds = 3000;
    /// In the channel, among the numbers of the levels won.
    static constexpr int kTimeIsUp = 0;

    int roll(int most) { return std::uniform_int_distribution(1, most)(_dice); }

    void playForEver(int seed, int lastFrame, int channel) const
    {
        const auto tell = [channel](int news) { require(write(channel, &news, sizeof news) > 0, "nobody listens"); };
        Player player({.seed = seed, .saveFolder = _folder.path()});
        // A win counts from the frame after the one that announces it, which is the first that can show it.
        player.onWin = [=](int level) { post([=] { tell(level); }); };
        // Saying so does not stop the game, which plays on and may win or write until the signal
        // comes.
        Scheduler::getInstance().scheduleOnce(this, "kill", float(lastFrame) * kFrameTime,
                                              [=](float) { tell(kTimeIsUp); });
        for (;;)
            player.playLevel();
    }

    /// Until the time is up or the game is gone.
    void readWins(int channel)
    {
        for (int news = 0; read(channel, &news, sizeof news) > 0 && news != kTimeIsUp;)
            _highestWon = std::max(_highestWon, news);
    }

    void awaitJournal(int watcher) const
    {
        pollfd created{watcher, POLLIN};
        inotify_add_watch(watcher, _folder.path().c_str(), IN_CREATE);
        // The watch sees only files created from here on. When the wait runs out, the kill comes
        // all the same.
        poll(&created, 1, kJournalWaitMilliseconds);
    }

    test::TempFolder _folder;
    std::mt19937 _dice;
    int _highestWon = 0;
    int _interruptedWrites = 0;
};

TEST(Saves, SurviveKillsAtAnyMoment)
{
    const int saves = campaign::isFull() ? 8 : 1;
    const int kills = campaign::isFull() ? 25 : 4;

    std::vector<campaign::Trial> trials;
    for (int seed = 1; seed <= saves; ++seed)
        trials.push_back({format("%d kills, seed %d", kills, seed), [=] {
                              KilledSave save(seed);
                              for (int i = 0; i < kills; ++i) {
                                  // Even rounds kill at random and odd ones aim at a write: 2 and
                                  // 2 of 4 kills, or 13 and 12 of 25.
                                  save.playAndKill(i % 2);
                                  save.check();
                              }
                              save.playOn();
                              return save.summary();
                          }});
    campaign::warmUp();
    for (const std::string& summary : campaign::run(trials))
        std::printf("%d kills: %s\n", kills, summary.c_str());
}

/// While it lives, no file of this process can take another byte.
class FullDisk {
public:
    FullDisk()
    {
        // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_normal);
        // Only the soft limit drops to 0. A lowered hard limit could not be raised again by an
        // ordinary process.
        const rlimit full{0, _normal.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_normal); }

private:
    rlimit _normal;
};

TEST(Saves, AFullDiskLeavesTheOldSaveAndTheWinIsSavedOnLeavingIfThereIsRoomByThen)
{
    const test::TempFolder folder;
    {
        Player player({.topLevel = 2, .saveFolder = folder.path()});
        player.driver.await("cover");
        const std::string oldSave = folder.read(KeyValueStore::kFileName);
        const test::LogCapture log;
        {
            const FullDisk fullDisk;
            while (player.getWins() == 0)
                player.playLevel();
        }
        EXPECT_TRUE(log.contains("Cannot save to " + folder.path()));
        EXPECT_TRUE(!oldSave.empty() && folder.read(KeyValueStore::kFileName) == oldSave);
    }
    // The player went out of scope after the limit was lifted, so its leaving could write the win
    // of level 2, which moves the save to 3.
    EXPECT_EQ(readSave(folder.path()).getUserRef().topLevelId, 3);
}

} // namespace
