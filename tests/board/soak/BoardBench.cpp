#include "tests/board/support/SoakLevels.h"
#include "tools/board_sim/headless/HeadlessGame.h"
#include "tools/board_sim/headless/Simulation.h"

#include <benchmark/benchmark.h>

namespace {

/// Whole games of a soak level. 60 frames a second is real time.
void playGames(benchmark::State& state)
{
    const LevelConfig& level = test::soakLevel(int(state.range(0)));
    int seed = 0;
    int64_t frames = 0;
    for (auto _ : state)
        frames += Simulation::run(level, {.seed = ++seed, .checks = false}).frames;
    state.counters["frames"] = {double(frames), benchmark::Counter::kIsRate};
}
BENCHMARK(playGames)->Arg(1)->Arg(4)->Arg(test::kFirstMixedLevel)->Unit(benchmark::kMillisecond);

void restingFrame(benchmark::State& state)
{
    seedGame(1);
    HeadlessGame game(test::soakLevel(test::kFirstMixedLevel));
    game.open();
    for (auto _ : state)
        game.step();
}
BENCHMARK(restingFrame);

} // namespace
