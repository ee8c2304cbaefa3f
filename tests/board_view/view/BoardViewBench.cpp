// Draw calls and the game thread's time while a bot plays each soak level. The budget: 15 calls at rest, 80 in the
// busiest frame, and 2 ms at the 99th percentile. Nothing is sent to GL, so the time is the game's own.
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "tests/board/support/SoakLevels.h"
#include "tests/board_view/support/ViewedLevel.h"
#include "tests/support/stage/Stage.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

constexpr int kGames = 2;

struct BenchStage : test::Stage {
    void TestBody() override {}
};

void playLevel(benchmark::State& state)
{
    BenchStage stage;
    test::loadBoardResources();
    const auto drawCalls = [] { return engine::Renderer::getInstance().getStats().drawCalls; };
    std::vector<double> milliseconds;
    int restingCalls = 0;
    int mostCalls = 0;
    int seed = 0;
    for (auto _ : state) {
        test::ViewedLevel level(test::soakLevel(int(state.range())), ++seed);
        level.frame = [&] {
            const std::clock_t start = std::clock();
            engine::Director::getInstance().step();
            engine::Director::getInstance().drawScene();
            milliseconds.push_back(1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC);
            mostCalls = std::max(mostCalls, drawCalls());
        };
        if (!level.play(Bot::Style::Greedy, [&] { restingCalls = std::max(restingCalls, drawCalls()); }))
            return state.SkipWithError("the level got stuck");
    }

    std::ranges::sort(milliseconds);
    state.counters["restingCalls"] = restingCalls;
    state.counters["maxDrawCalls"] = mostCalls;
    state.counters["cpuMsP99"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["cpuMsMax"] = milliseconds.back();
}

BENCHMARK(playLevel)->DenseRange(1, test::kSoakLevelCount)->Iterations(kGames)->Unit(benchmark::kMillisecond);

} // namespace
