/*
 * Times whole simulated games and reports how many times faster than real time they run. The level
 * data is read and parsed once, before the timed loop, and each pass then plays one game of every
 * level.
 */
#include "board/level/LevelDataManager.h"
#include "board/level/LevelMapManager.h"
#include "board/model/BoardGeometry.h"
#include "tests/support/Paths.h"
#include "tools/board_sim/headless/Simulation.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

/// Whole games of each of the game's own levels, on one core and without a display.
void playEveryLevel(benchmark::State& state)
{
    std::ostringstream text;
    text << std::ifstream(test::buildPath("Resources/data/levels.json")).rdbuf();
    LevelMapManager& levels = *LevelMapManager::getInstance();
    levels.initialize(text.str());

    int seed = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        for (int level = 1; level <= levels.getLevelCount(); ++level) {
            const LevelConfig& config = *LevelDataManager::getInstance()->getLevelConfigByID(level);
            // The seed goes on rising from pass to pass, so no two games share one.
            frames += Simulation::run(config, {.seed = ++seed, .checks = false}).frames;
        }
    }
    // The quotient is seconds of game time, which kIsRate divides by the time measured.
    state.counters["timesRealTime"] = {double(frames) / kFramesPerSecond, benchmark::Counter::kIsRate};
}
BENCHMARK(playEveryLevel)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
