/*
 * Times single frames of a freshly opened board, and reports as a counter how many allocations all
 * the timed frames made together, with set-up left out.
 */
#include "tests/board/support/SoakLevels.h"
#include "tests/support/allocation/Allocations.h"
#include "tools/board_sim/headless/HeadlessGame.h"
#include "tools/board_sim/headless/Simulation.h"

#include <benchmark/benchmark.h>

namespace {

void restingFrame(benchmark::State& state)
{
    seedGame(1);
    HeadlessGame game(test::soakLevel(test::kFirstMixedLevel));
    game.open();
    const size_t before = test::getAllocationCount();
    for (auto _ : state)
        game.step();
    const size_t allocations = test::getAllocationCount() - before;
    state.counters["allocations"] = double(allocations);
}
BENCHMARK(restingFrame);

} // namespace
