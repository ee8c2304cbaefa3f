/*
 * Measures what one frame of a large emitter costs and sets it against a plain loop that writes
 * the same number of quads. The emitter first runs until births and deaths are mixed, then each
 * iteration times one emitter update and one pass of the loop. Only the emitter's time is reported
 * as the benchmark's result. The loop's time, the ratio of the two and the emitter's allocations
 * appear as counters.
 */
#include "tests/vornCore/particle/ParticleFixtures.h"

#include "engine/core/Clock.h"
#include "engine/scene/particles/ParticleMath.h"
#include "tests/support/allocation/Allocations.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace {

using Seconds = std::chrono::duration<double>;

// Takes the work as a callable and measures it with a clock that does not jump when the system
// time is set.
template <class Frame>
Seconds timeFrame(Frame frame)
{
    const auto start = std::chrono::steady_clock::now();
    frame();
    return std::chrono::steady_clock::now() - start;
}

/// What every particle system must do at the least: write each quad's turned corners and its colour.
class BareQuads {
public:
    explicit BareQuads(int count) : _quads(size_t(count)) {}

    void write(int frame)
    {
        for (size_t i = 0; i < _quads.size(); ++i) {
            // Spreads the ages from 0 to 99 over the quads and moves them on by one each frame:
            // quad 250 in frame 7 has age 257 % 100 = 57. Its alpha is then 255 - 2.55 * 57, about
            // 110.
            const float age = float((i + size_t(frame)) % 100);
            const engine::Vec2 centre(std::fmod(float(i) * 7.3f, 720.f) + age,
                                      std::fmod(float(i) * 3.1f, 1280.f) - age);
            engine::placeQuad(_quads[i], centre, engine::Vec2(10 + age / 10), age * 3.6f);
            _quads[i].setColor(engine::truncatedColor(engine::Vec4(255, 200, 100, 255 - 2.55f * age)));
        }
        // Without these two calls the compiler could drop the writes, as nothing reads the quads.
        benchmark::DoNotOptimize(_quads.data());
        benchmark::ClobberMemory();
    }

private:
    std::vector<engine::Quad> _quads;
};

/// One frame of 10,000 spinning, fading, accelerating particles of all ages, births and deaths included, against a bare
/// loop that writes as many quads.
void TenThousandParticlesToQuads(benchmark::State& state)
{
    using enum cc::TimeLineType;
    cc::ExtendParticleData& record = test::defineEmitter("bench\\layer\\emitter", {{Life, 1},
                                                                                   {LifeVar, 0.5f},
                                                                                   {AngleVar, 180},
                                                                                   {Speed, 200},
                                                                                   {GravityY, -100},
                                                                                   {RadialAccel, 40},
                                                                                   {RadialAccelScale, 100},
                                                                                   {EndSpinVar, 360},
                                                                                   {ZoneWidth, 100}});
    record.totalParticles = 10'200; // some have always just died
    record.positionType = engine::ParticlePositionType::Free;
    // These curves change over a life, so they are set point by point, unlike the single values
    // above. At 20 percent of life the movement is halfway from 100 to 30, which is 65.
    record.timeLines[MoveScale].points = {{0, 100}, {40, 30}, {100, 10}};
    record.timeLines[SizeScale].points = {{0, 0}, {20, 100}, {70, 90}, {100, 0}};
    record.timeLines[AlphaOverLife].points = {{0, 255}, {60, 255}, {100, 0}};

    const engine::RefPtr emitter = ExtendParticleSystemQuad::createWithExtendParticalDataNamePath(record.path);
    // Warms the emitter up, so that the measured frames hold particles of mixed ages and not the
    // first births.
    for (int frame = 0; frame < 300; ++frame)
        emitter->update(engine::kFrameTime);

    // The two take turns, so that they meet the same load on the machine.
    BareQuads bare(emitter->getParticleCount());
    // The first pass touches the memory before any timing. The number of quads is fixed here, from
    // the particles alive after the warm-up.
    bare.write(0);
    size_t allocated = 0;
    int frames = 0;
    Seconds emitterTime{0}, bareTime{0};
    for (auto _ : state) {
        // The count is read on both sides of the emitter's update only, so allocations elsewhere
        // in the loop are left out.
        const size_t before = test::getAllocationCount();
        const Seconds frameTime = timeFrame([&] {
            emitter->update(engine::kFrameTime);
            benchmark::DoNotOptimize(emitter->getQuads().data());
        });
        allocated += test::getAllocationCount() - before;
        // Hands over the emitter's time by itself. The bare loop runs in the same iteration and
        // would otherwise be counted too.
        state.SetIterationTime(frameTime.count());
        emitterTime += frameTime;
        // `frames` goes up once in each iteration, so it serves both as the age shift and as the
        // divisor for the average below.
        bareTime += timeFrame([&] { bare.write(++frames); });
    }
    state.counters["live"] = emitter->getParticleCount();
    state.counters["allocations"] = double(allocated);
    state.counters["bareMs"] = bareTime.count() * 1000 / frames;
    state.counters["ratioToBare"] = emitterTime / bareTime;
    emitter->cleanup();
    engine::drainReleasePool();
}
// Manual time is needed for the times set in the loop to be the ones reported.
BENCHMARK(TenThousandParticlesToQuads)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
