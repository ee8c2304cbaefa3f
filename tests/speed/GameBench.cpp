// The whole game off screen, at 720 by 1280 pixels and with its sound.
#include "board/model/BoardGeometry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/MixerDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "tests/speed/Process.h"
#include "tests/support/Paths.h"
#include "tests/support/bare_gl/BareGL.h"
#include "tests/world_map/map/MapVisit.h"
#include "tools/drive/Screen.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;
namespace screen = drive::screen;

constexpr int kLevelCount = 50;
constexpr int kSecond = kFramesPerSecond;

/// A player who has reached the last level.
class Player : public drive::Driver {
public:
    Player() : Driver({.assetFolder = test::buildPath("Resources")})
    {
        AudioEngine::getInstance().setDevice(openMixerDevice());
    }

    void reachCover()
    {
        await("cover");
        test::reachLevel(kLevelCount);
    }

    /// Up to the board at rest, with the opening's effects gone.
    void open(int level)
    {
        start(level);
        awaitMove();
        frames(2 * kSecond);
    }

    /// Gives the most draw calls of a frame meanwhile.
    int restUntilHinted()
    {
        int most = 0;
        for (int frame = 0; frame < 8 * kSecond; ++frame) {
            frames(1);
            most = std::max(most, Renderer::getInstance().getStats().drawCalls);
        }
        return most;
    }

    /// Until the level's outcome is shown.
    void finish()
    {
        autoplay();
        waitUntil([] { return screen::getSceneName() == "map" || !screen::getPopUpNames().empty(); }, "the outcome");
        frames(kSecond);
    }
};

void keepMost(benchmark::Counter& most, double value)
{
    most.value = std::max(most.value, value);
}

/// Every level twice, from its loading to its outcome. The figures are those of the worst level. By the end of the
/// first round the caches are full, so the second must end as the first did.
void playEveryLevelTwice(benchmark::State& state)
{
    Player player;
    player.reachCover();
    player.stats();
    std::vector<int> nodes;
    std::vector<double> memory;
    for (auto _ : state) {
        for (int level = 1; level <= kLevelCount; ++level) {
            player.open(level);
            keepMost(state.counters["restingCalls"], player.restUntilHinted());
            player.finish();
            const drive::Stats stats = player.stats();
            keepMost(state.counters["maxDrawCalls"], stats.maxDrawCalls);
            keepMost(state.counters["cpuMsP99"], stats.cpuMsP99);
        }
        player.start(1);
        player.await("goal");
        nodes.push_back(player.stats().nodes);
        memory.push_back(test::process::getAllocatedMiB());
    }
    state.counters["nodeGrowth"] = nodes.back() - nodes.front();
    state.counters["memoryGrowthMiB"] = memory.back() - memory.front();
}
BENCHMARK(playEveryLevelTwice)->Iterations(2)->Unit(benchmark::kSecond);

/// A background, and a floor and an item in each of 81 cells.
class BareBoard {
public:
    BareBoard()
    {
        for (int i = 0; i < kQuads; ++i) {
            const Vec2 cell(i % kSide, i / kSide % kSide);
            _cells.push_back(Quad::fromRect({kOrigin + cell * float(kCell), Size(kCell, kCell)}, kWhole, {}));
        }
    }

    void drawFrame()
    {
        const Quad background = Quad::fromRect({{}, _background->getContentSize()}, kWhole, {});
        _gl.beginFrame();
        _gl.draw(*_background, {&background, 1});
        _gl.draw(*_cell, _cells);
    }

private:
    static constexpr int kSide = 9, kQuads = 2 * kSide * kSide, kCell = 70;
    static inline const Vec2 kOrigin{45, 325};
    static inline const Rect kWhole{0, 0, 1, 1};

    test::BareGL _gl{kQuads};
    RefPtr<Texture2D> _background = Texture2D::create(Image(_gl.kWidth, _gl.kHeight, {50, 100, 20, 255}));
    RefPtr<Texture2D> _cell = Texture2D::create(Image(kCell, kCell, {100, 50, 20, 128}));
    std::vector<Quad> _cells;
};

/// Whole frames of a level at rest, painting included. They take turns with the bare loop's, so that both meet the same
/// load on the machine. The figure is that of the worst of some levels.
void restingFrame(benchmark::State& state)
{
    constexpr int kFrames = 40;
    Player player;
    player.reachCover();
    BareBoard bare;
    for (auto _ : state) {
        for (const int level : {1, 10, 20, 30, 40, 50}) {
            player.open(level);
            player.setPaintInterval(1);
            std::vector<double> ratios;
            for (int frame = 0; frame < kFrames; ++frame)
                ratios.push_back(test::timeFrame([&] { player.frames(1); }) /
                                 test::timeFrame([&] { bare.drawFrame(); }));
            player.setPaintInterval(0);
            std::ranges::sort(ratios);
            keepMost(state.counters["ratioToBare"], ratios[kFrames / 2]);
        }
    }
}
BENCHMARK(restingFrame)->Iterations(1)->Unit(benchmark::kSecond);

/// The cover, the whole map, levels won and lost and the pop-ups around them, with a frame painted every half second.
void session(benchmark::State& state)
{
    Player player;
    player.setPaintInterval(kSecond / 2);
    for (auto _ : state) {
        player.reachCover();
        player.press("cover", "bt1");
        player.press("map", "bt1");
        player.await("setting");
        player.frames(kSecond);
        player.back();
        for (int swipe = 0; swipe < 20; ++swipe) {
            player.frames(kSecond / 2);
            player.swipe({360, 200}, {360, 1100});
        }
        for (const int level : {1, 25, kLevelCount}) {
            player.open(level);
            player.press("battleui", "bt1");
            player.frames(kSecond);
            player.back();
            player.finish();
            vorn::RuntimeConfigManager::getInstance().enterToNextScene(vorn::RuntimeConfigManager::GameState::WorldMap,
                                                                       true);
            player.await("map");
            player.frames(5 * kSecond);
        }
    }
    state.counters["peakMiB"] = test::process::getPeakMiB();
}
BENCHMARK(session)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
