// 10,000 moving sprites of one texture, against a bare GL loop that draws the same quads.
#include "engine/backend/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/drawn/Sprite.h"
#include "tests/support/bare_gl/BareGL.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kSprites = 10'000;
constexpr int kWidth = test::BareGL::kWidth, kHeight = test::BareGL::kHeight;

// Both loops take their positions from here, so they draw the same quads. The factors spread the
// sprites and the frame number moves them: sprite 3 in frame 2 gets (111 + 2, 303 + 4), wrapped to
// the view.
Vec2 positionOf(int sprite, int frame)
{
    return Vec2((sprite * 37 + frame) % kWidth, (sprite * 101 + 2 * frame) % kHeight);
}

class EngineLoop {
public:
    explicit EngineLoop(Texture2D* texture) : _scene(Scene::create())
    {
        for (int i = 0; i < kSprites; ++i)
            _scene->addChild(Sprite::createWithTexture(texture));
        Director::getInstance().replaceScene(_scene);
    }
    ~EngineLoop() { Director::getInstance().shutDown(); }

    void drawFrame(int frame)
    {
        // Children are taken by index, so the scene must hold nothing but these sprites.
        for (int i = 0; i < kSprites; ++i)
            _scene->getChildren()[i]->setPosition(positionOf(i, frame));
        Director::getInstance().step();
        Director::getInstance().drawScene();
    }

private:
    Scene* _scene;
};

class BareLoop {
public:
    explicit BareLoop(Texture2D* texture) : _texture(texture), _quads(kSprites) {}

    void drawFrame(int frame)
    {
        const Size size = _texture->getContentSize();
        // A quad is given by its corner and the position is the centre, hence half the size taken
        // off.
        for (int i = 0; i < kSprites; ++i)
            _quads[i] = Quad::fromRect({positionOf(i, frame) - size.toVec2() / 2.f, size}, {0, 0, 1, 1}, {});
        _gl.beginFrame();
        _gl.draw(*_texture, _quads);
    }

private:
    test::BareGL _gl{kSprites};
    Texture2D* _texture;
    std::vector<Quad> _quads;
};

template <class Loop>
Seconds timeFrame(Loop& loop, int frame)
{
    return test::timeFrame([&] { loop.drawFrame(frame); });
}

/// The two loops take turns, so that they meet the same load on the machine. The argument is a sprite's side.
void movingSprites(benchmark::State& state)
{
    // Declared first and so destroyed last: the loops and the texture below go while GL is still
    // there.
    const auto context = OffscreenContext::create(kWidth, kHeight);
    if (!context)
        return state.SkipWithError("no off-screen GL");
    Director::getInstance().setView(std::make_unique<View>("Bench", Size(kWidth, kHeight)));
    const int side = int(state.range(0));
    const RefPtr<Texture2D> texture = Texture2D::create(Image(side, side, {100, 50, 20, 128}));
    EngineLoop engine(texture);
    BareLoop bare(texture);
    timeFrame(engine, 0); // builds the shaders
    timeFrame(bare, 0);

    Seconds engineTime{0}, driverTime{0}, bareTime{0};
    int frames = 0;
    for (auto _ : state) {
        // The timer is a running total, so the difference is taken around the engine's frame alone
        // and leaves out the bare loop.
        const auto driverBefore = gl::DriverTimer::total();
        const Seconds frameTime = timeFrame(engine, ++frames);
        // The benchmark's own time is the engine's frame; the bare loop shares the iteration but
        // goes into a counter.
        state.SetIterationTime(frameTime.count());
        engineTime += frameTime;
        driverTime += gl::DriverTimer::total() - driverBefore;
        bareTime += timeFrame(bare, frames);
    }
    state.counters["drawCalls"] = Renderer::getInstance().getStats().drawCalls;
    // Milliseconds per frame that the engine spends outside the driver: 0.30 s less 0.12 s over 30
    // frames is 6 ms.
    state.counters["outsideGLMs"] = (engineTime - driverTime).count() * 1000 / frames;
    state.counters["bareGLMs"] = bareTime.count() * 1000 / frames;
    state.counters["ratioToBare"] = engineTime / bareTime;
}
// Manual time takes the value given to SetIterationTime. The fixed 30 iterations also keep the
// frame count above zero for the divisions.
BENCHMARK(movingSprites)->Arg(4)->Arg(32)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
