#include "tools/board_sim/headless/SeedSearch.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <thread>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using IsFaulty = std::function<bool(int, int)>;

/// Worker `index` of `count` takes every count-th seed.
struct Share {
    int index;
    int count;
};

std::vector<int> firstInShare(int trials, int seeds, Share share, const IsFaulty& isFaulty)
{
    std::vector<int> found(size_t(trials), 0);
    for (int trial = 0; trial < trials; ++trial)
        for (int seed = share.index + 1; seed <= seeds && found[size_t(trial)] == 0; seed += share.count)
            if (isFaulty(trial, seed))
                found[size_t(trial)] = seed;
    return found;
}

struct Worker {
    Share share;
    pid_t pid = -1;
    int answers = -1; ///< the read end of its pipe
};

/// Has `move(offset, count)` take the bytes from `offset` on through a pipe, until all `size` have gone.
template <class Move>
bool moveAll(size_t size, Move move)
{
    for (size_t done = 0; done < size;) {
        const ssize_t moved = move(done, size - done);
        if (moved <= 0)
            return false;
        done += size_t(moved);
    }
    return true;
}

bool send(int end, const std::vector<int>& numbers)
{
    const auto* bytes = reinterpret_cast<const char*>(numbers.data());
    return moveAll(numbers.size() * sizeof(int),
                   [&](size_t at, size_t count) { return write(end, bytes + at, count); });
}

bool receive(int end, std::vector<int>& numbers)
{
    auto* bytes = reinterpret_cast<char*>(numbers.data());
    return moveAll(numbers.size() * sizeof(int), [&](size_t at, size_t count) { return read(end, bytes + at, count); });
}

void start(Worker& worker, int trials, int seeds, const IsFaulty& isFaulty)
{
    int ends[2];
    if (pipe(ends) != 0)
        return;
    worker.pid = fork();
    if (worker.pid == 0) {
        close(ends[0]);
        engine::setLogSink([](std::string_view) {});
        const std::vector<int> found = firstInShare(trials, seeds, worker.share, isFaulty);
        _exit(send(ends[1], found) ? 0 : 1);
    }
    close(ends[1]);
    worker.answers = ends[0];
    if (worker.pid < 0)
        close(std::exchange(worker.answers, -1));
}

std::vector<int> answerOf(const Worker& worker, int trials, int seeds, const IsFaulty& isFaulty)
{
    std::vector<int> found(size_t(trials), 0);
    bool isAnswered = false;
    if (worker.pid > 0) {
        isAnswered = receive(worker.answers, found);
        close(worker.answers);
        int status = 0;
        isAnswered &= waitpid(worker.pid, &status, 0) == worker.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return isAnswered ? found : firstInShare(trials, seeds, worker.share, isFaulty);
}

} // namespace

std::vector<int> firstFaultySeeds(int trials, int seeds, const IsFaulty& isFaulty)
{
    const int count = std::clamp(int(std::thread::hardware_concurrency()), 1, std::max(seeds, 1));
    std::vector<Worker> workers;
    for (int index = 0; index < count; ++index)
        start(workers.emplace_back(Worker{.share = {index, count}}), trials, seeds, isFaulty);
    std::vector<int> first(size_t(trials), 0);
    for (const Worker& worker : workers) {
        const std::vector<int> found = answerOf(worker, trials, seeds, isFaulty);
        for (size_t trial = 0; trial < first.size(); ++trial)
            if (found[trial] > 0 && (first[trial] == 0 || found[trial] < first[trial]))
                first[trial] = found[trial];
    }
    return first;
}
