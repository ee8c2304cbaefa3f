/*
 * Times one frame of a scrolling world map, with 50 levels and with 1000, and reports how many
 * nodes are alive at the end.
 */
#include "engine/scene/Director.h"
#include "tests/support/Paths.h"
#include "tests/world_map/map/MapVisit.h"

#include <benchmark/benchmark.h>

namespace {

/// Frames of a fast scroll up and down the top five pages of a finished game, without the painting.
void scrollMap(benchmark::State& state)
{
    constexpr int kStep = 100, kRange = 6400;
    // Static, because the library may call this function several times and the game is to start
    // once.
    static drive::Driver driver({.assetFolder = test::buildPath("Resources")});
    driver.frames(120);
    test::useLevelCount(int(state.range(0)));
    test::reachLevel(int(state.range(0)));
    ScrollMap& map = test::openMap(driver);
    map.jumpToTop();
    const float top = map.getScrollElement()->getInnerContainerPosition().y;

    int travelled = kRange;
    for (auto _ : state) {
        // The distance below the top runs 100, 200 and so on to 6400, then back to 0: a round of
        // 128 frames.
        travelled = (travelled + kStep) % (2 * kRange);
        map.getScrollElement()->setInnerContainerPosition({0, top + float(std::abs(travelled - kRange))});
        engine::Director::getInstance().step();
        engine::Director::getInstance().drawScene();
    }
    state.counters["nodes"] = engine::Node::getLiveCount();
}
BENCHMARK(scrollMap)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
