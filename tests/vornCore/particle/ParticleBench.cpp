#include "tests/vornCore/particle/ParticleFixtures.h"

#include "engine/core/Clock.h"
#include "tests/support/allocation/Allocations.h"

#include <benchmark/benchmark.h>

namespace {

/// One frame of 10,000 spinning, fading, accelerating particles of all ages, births and deaths included.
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
    record.timeLines[MoveScale].points = {{0, 100}, {40, 30}, {100, 10}};
    record.timeLines[SizeScale].points = {{0, 0}, {20, 100}, {70, 90}, {100, 0}};
    record.timeLines[AlphaOverLife].points = {{0, 255}, {60, 255}, {100, 0}};

    const engine::RefPtr emitter = ExtendParticleSystemQuad::createWithExtendParticalDataNamePath(record.path);
    for (int frame = 0; frame < 300; ++frame)
        emitter->update(engine::kFrameTime);

    size_t allocated = 0;
    for (auto _ : state) {
        const size_t before = test::getAllocationCount();
        emitter->update(engine::kFrameTime);
        benchmark::DoNotOptimize(emitter->getQuads().data());
        allocated += test::getAllocationCount() - before;
    }
    state.counters["live"] = emitter->getParticleCount();
    state.counters["allocations"] = double(allocated);
    emitter->cleanup();
    engine::drainReleasePool();
}
BENCHMARK(TenThousandParticlesToQuads)->Unit(benchmark::kMillisecond);

} // namespace
