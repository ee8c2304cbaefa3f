/*
 * Checks firstFaultySeeds, which gives for each trial the lowest seed that the predicate calls
 * faulty, or 0 if there is none. The seeds are shared out among worker processes, so the tests
 * tell workers apart by process id and collect their traces in a file, as memory written in a
 * worker does not reach the test.
 */
#include "tools/board_sim/headless/SeedSearch.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <thread>

#include <unistd.h>

namespace {

using testing::ElementsAre;

TEST(SeedSearch, FindsTheLowestFaultySeedOfEachTrial)
{
    // Trial 0 lists its faults from high to low, and 250 is also the last seed tried, yet the
    // answer has to be 7.
    const auto isFaulty = [](int trial, int seed) {
        const int faults[][3] = {{250, 9, 7}, {0, 0, 0}, {1, 2, 3}};
        return std::ranges::count(faults[trial], seed) > 0;
    };
    EXPECT_THAT(firstFaultySeeds(3, 250, isFaulty), ElementsAre(7, 0, 1));
    // Seed 7 lies just past the bound of 6, so it must not be found.
    EXPECT_THAT(firstFaultySeeds(1, 6, [](int, int seed) { return seed == 7; }), ElementsAre(0));
}

TEST(SeedSearch, TriesTheShareOfAWorkerThatDiedAgainHere)
{
    const pid_t here = getpid();
    // Only a worker dies at seed 5; in the test's own process the same seed is reported as faulty.
    // If the lost share were dropped, the answer could not be 5. _exit leaves at once, without the
    // exit handlers inherited from the test program.
    const auto isFaulty = [here](int, int seed) {
        if (seed == 5 && getpid() != here)
            _exit(3);
        return seed == 5 || seed == 40;
    };
    EXPECT_THAT(firstFaultySeeds(1, 50, isFaulty), ElementsAre(5));
}

/// The build's setting, which `./check` passes on to the level rest check, decides how many workers share the seeds.
TEST(SeedSearch, StartsAsManyWorkersAsTarnabyJobsSays)
{
    const char* setting = std::getenv("TARNABY_JOBS");
    // Copied because the pointer from getenv may no longer hold after setenv.
    const std::optional<std::string> before = setting ? std::optional<std::string>(setting) : std::nullopt;
    const test::TempFolder folder;
    const std::string record = folder.path("processes");
    const auto countProcesses = [&](const char* jobs) {
        jobs ? setenv("TARNABY_JOBS", jobs, 1) : unsetenv("TARNABY_JOBS");
        // Opening the file for writing empties it, so each count starts afresh.
        std::ofstream{record};
        firstFaultySeeds(1, 40, [&](int, int) {
            std::ofstream(record, std::ios::app) << getpid() << '\n';
            return false;
        });
        std::ifstream lines(record);
        return std::set<pid_t>(std::istream_iterator<pid_t>(lines), {}).size();
    };
    // hardware_concurrency may return 0 when it does not know, and 40 seeds cannot occupy more
    // than 40 workers.
    const size_t cores = std::clamp(std::thread::hardware_concurrency(), 1U, 40U);
    EXPECT_EQ(countProcesses("2"), 2U);
    EXPECT_EQ(countProcesses("1"), 1U);
    EXPECT_EQ(countProcesses(nullptr), cores);
    EXPECT_EQ(countProcesses("0"), cores);
    EXPECT_EQ(countProcesses("3x"), cores);
    before ? setenv("TARNABY_JOBS", before->c_str(), 1) : unsetenv("TARNABY_JOBS");
}

} // namespace
