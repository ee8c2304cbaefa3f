/*
 * Runs trials in forked children and gathers their results through files in a temporary folder. A
 * caller first warms up the process, so that each child inherits the loaded driver and textures,
 * then hands over its trials. Each child writes its log and its result under the trial's index;
 * the parent waits for children, reads these files and turns a bad exit status into a test
 * failure.
 */
#include "tests/faults/game/Campaign.h"

#include "engine/backend/OffscreenContext.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>

namespace campaign {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFullVariable = "TARNABY_FULL_CAMPAIGNS";
/// Only for a trial that is stuck inside one frame; all other waiting is counted in frames.
constexpr unsigned kLongestTrialSeconds = 1800;
constexpr size_t kLogTail = 4000;

size_t getWidth()
{
    // A value of 4 runs four trials at once; 0 or a word that is no number still means a full
    // campaign, one trial at a time.
    return isFull() ? size_t(std::max(1, std::atoi(std::getenv(kFullVariable)))) : 1;
}

pid_t start(const Trial& trial, const test::TempFolder& folder, const std::string& name)
{
    return spawn([&] {
        // The alarm's signal ends the child by default, so the parent sees a trial that died of a
        // signal.
        alarm(kLongestTrialSeconds);
        require(std::freopen(folder.path(name + ".log").c_str(), "w", stderr), "cannot open the log");
        // Without a buffer, what was logged just before a crash still reaches the file.
        std::setbuf(stderr, nullptr);
        folder.write(name, trial.run());
    });
}

std::string describeFailure(int status, const std::string& log)
{
    // The offset is 0 for a log shorter than the limit; a log of 10000 characters is cut to start
    // at 6000.
    return (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "Failed") + std::string(":\n") +
           log.substr(log.size() - std::min(log.size(), kLogTail));
}

} // namespace

bool isFull()
{
    return std::getenv(kFullVariable) != nullptr;
}

std::vector<std::string> listResources()
{
    const fs::path root = test::buildPath("Resources");
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(root));
    // Directory iteration has no fixed order, and sorting keeps the order of trials the same from
    // run to run.
    std::ranges::sort(files);
    return files;
}

void warmUp()
{
    // Threads do not survive a fork, so the driver may start none.
    setenv("LP_NUM_THREADS", "0", true);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", true);
    setenv("LIBGL_ALWAYS_SOFTWARE", "true", true);
    engine::OffscreenContext::create(1, 1);

    engine::FileUtils::setAssetRoot(test::buildPath("Resources"));
    for (const std::string& file : listResources())
        if (file.ends_with(".png") || file.ends_with(".jpg"))
            engine::TextureCache::getInstance().addImage(file);
    engine::drainReleasePool();
}

pid_t spawn(const std::function<void()>& body)
{
    // Output still in a buffer would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    require(child >= 0, "cannot start a process");
    if (child > 0)
        return child;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        // Leaves without exit handlers, so the status stays that of the failure.
        _exit(EXIT_FAILURE);
    }
    // Exits instead of returning, or the child would carry on with the parent's loop in `run`.
    std::exit(EXIT_SUCCESS); // with the check for leaks
}

void require(bool condition, const std::string& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint);
}

std::vector<std::string> run(const std::vector<Trial>& trials)
{
    const test::TempFolder folder;
    std::vector<std::string> results(trials.size());
    std::map<pid_t, size_t> running;
    for (size_t next = 0; next < trials.size() || !running.empty();) {
        if (next < trials.size() && running.size() < getWidth()) {
            running[start(trials[next], folder, std::to_string(next))] = next;
            ++next;
            continue;
        }
        int status = 0;
        // `wait` returns any child that ended, so the process may have no other children during a
        // run: an unknown pid has no entry to take out. Trials may end in any order, and the index
        // puts each result in its own place.
        const size_t index = running.extract(wait(&status)).mapped();
        const std::string name = std::to_string(index);
        if (status == 0)
            results[index] = folder.read(name);
        else
            ADD_FAILURE() << trials[index].name << ": " << describeFailure(status, folder.read(name + ".log"));
        if (isFull())
            std::printf("%zu/%zu %s\n", index + 1, trials.size(), trials[index].name.c_str());
    }
    return results;
}

} // namespace campaign
