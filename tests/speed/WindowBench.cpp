// The real window, which needs an X server of its own.
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "host/desktop/Play.h"
#include "host/desktop/StepPacer.h"
#include "tests/speed/Process.h"
#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Screen.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// Hides the window, and gives the share of one core that the process then takes, in percent. Then closes the window.
double measureMinimised()
{
    constexpr auto kSettling = 1s, kSpan = 3s;
    const bool hidden = std::system("xdotool search --name '^Tarnaby$' windowunmap --sync") == 0;
    std::this_thread::sleep_for(kSettling);
    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(kSpan);
    const double seconds = double(std::clock() - before) / CLOCKS_PER_SEC;
    kill(getpid(), SIGTERM); // not raise(), which would leave the game thread asleep
    return hidden ? 100 * seconds / kSpan.count() : 100;
}

/// A first launch, until the cover's first frame has been shown.
void launchAndMinimise(benchmark::State& state)
{
    const test::TempFolder saves;
    std::future<double> minimised;
    int stepsOfCover = 0;
    engine::Scheduler::getInstance().scheduleUpdate(&state, [&](float) {
        // After more steps than one frame can take, a frame has been shown.
        if (minimised.valid() || drive::screen::getSceneName() != "cover" ||
            ++stepsOfCover <= host::StepPacer::kMostSteps)
            return;
        state.counters["launchSeconds"] = test::process::getAgeSeconds();
        minimised = std::async(std::launch::async, measureMinimised);
    });

    for (auto _ : state)
        host::play({.assetFolder = test::buildPath("Resources"), .saveFolder = saves.path()});
    state.counters["minimisedCpuPercent"] = minimised.get();
}
BENCHMARK(launchAndMinimise)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
