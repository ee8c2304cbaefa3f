#include "tools/board_sim/headless/SeedSearch.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using IsFaulty = std::function<bool(int, int)>;

constexpr int kNone = std::numeric_limits<int>::max();

/// The lowest faulty seed found so far in each trial, in memory that the workers share.
class Findings {
public:
    explicit Findings(int trials) : _trials(size_t(trials))
    {
        void* memory = mmap(nullptr, bytes(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            _own.resize(_trials + 1);
            memory = _own.data();
        }
        _seeds = static_cast<int*>(memory);
        std::fill_n(_seeds, _trials, kNone);
    }
    ~Findings()
    {
        if (_own.empty())
            munmap(_seeds, bytes());
    }
    Findings(const Findings&) = delete;
    Findings& operator=(const Findings&) = delete;

    /// False when the memory is this process's own, so that workers could not report.
    bool isShared() const { return _own.empty(); }
    /// Whether `seed` would be the lowest of its trial.
    bool isBelowAll(int trial, int seed) const { return seed < lowestOf(trial).load(); }
    void add(int trial, int seed)
    {
        std::atomic_ref<int> lowest = lowestOf(trial);
        for (int known = lowest.load(); seed < known && !lowest.compare_exchange_weak(known, seed);) {
        }
    }
    std::vector<int> firstSeeds() const
    {
        std::vector<int> first(_seeds, _seeds + _trials);
        std::ranges::replace(first, kNone, 0);
        return first;
    }

private:
    size_t bytes() const { return (_trials + 1) * sizeof(int); }
    std::atomic_ref<int> lowestOf(int trial) const { return std::atomic_ref<int>(_seeds[trial]); }

    size_t _trials;
    std::vector<int> _own; ///< when no shared memory could be had
    int* _seeds = nullptr;
};

/// Worker `index` of `count` takes every count-th seed.
struct Share {
    int index;
    int count;
};

void tryShare(Findings& findings, int trials, int seeds, Share share, const IsFaulty& isFaulty)
{
    for (int trial = 0; trial < trials; ++trial)
        for (int seed = share.index + 1; seed <= seeds && findings.isBelowAll(trial, seed); seed += share.count)
            if (isFaulty(trial, seed))
                findings.add(trial, seed);
}

/// As many as TARNABY_JOBS says, as the build's other commands take it, or else one a core; never more than the seeds.
int countWorkers(int seeds)
{
    const std::string_view setting = std::getenv("TARNABY_JOBS") ? std::getenv("TARNABY_JOBS") : "";
    int jobs = 0;
    const auto [end, error] = std::from_chars(setting.data(), setting.data() + setting.size(), jobs);
    if (error != std::errc() || end != setting.data() + setting.size() || jobs < 1)
        jobs = int(std::thread::hardware_concurrency());
    return std::clamp(jobs, 1, std::max(seeds, 1));
}

} // namespace

std::vector<int> firstFaultySeeds(int trials, int seeds, const IsFaulty& isFaulty)
{
    Findings findings(trials);
    const int count = findings.isShared() ? countWorkers(seeds) : 1;
    std::vector<pid_t> workers;
    for (int index = 0; index < count && count > 1; ++index) {
        workers.push_back(fork());
        if (workers.back() == 0) {
            engine::setLogSink([](std::string_view) {});
            tryShare(findings, trials, seeds, {index, count}, isFaulty);
            _exit(0);
        }
    }
    for (int index = 0; index < count; ++index) {
        const pid_t worker = index < std::ssize(workers) ? workers[size_t(index)] : -1;
        int status = 0;
        const bool isDone =
            worker > 0 && waitpid(worker, &status, 0) == worker && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!isDone)
            tryShare(findings, trials, seeds, {index, count}, isFaulty);
    }
    return findings.firstSeeds();
}
