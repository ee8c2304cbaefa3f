// 10,000 moving sprites of one texture, against a bare GL loop that draws the same quads.
#include "engine/backend/OffscreenContext.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/drawn/Sprite.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <glm/ext/matrix_clip_space.hpp>

using namespace engine;

namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kSprites = 10'000;
constexpr int kWidth = 720, kHeight = 1280;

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
    explicit BareLoop(Texture2D* texture) : _texture(texture), _quads(kSprites)
    {
        for (int first = 0; first < 4 * kSprites; first += 4) {
            for (const int corner : {0, 1, 2, 3, 2, 1})
                _indices.push_back(uint16_t(first + corner));
        }
    }

    void drawFrame(int frame)
    {
        const Size size = _texture->getContentSize();
        for (int i = 0; i < kSprites; ++i)
            _quads[i] = Quad::fromRect({positionOf(i, frame) - size.toVec2() / 2.f, size}, {0, 0, 1, 1}, {});

        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        ProgramState::getDefault()->apply(glm::ortho<float>(0, kWidth, 0, kHeight));
        _texture->bind();
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        const Vertex& first = _quads[0].topLeft;
        point(kPositionAttribute, 3, GL_FLOAT, &first.position);
        point(kColorAttribute, 4, GL_UNSIGNED_BYTE, &first.color);
        point(kTexCoordAttribute, 2, GL_FLOAT, &first.texCoords);
        glDrawElements(GL_TRIANGLES, GLsizei(_indices.size()), GL_UNSIGNED_SHORT, _indices.data());
    }

private:
    static void point(GLuint attribute, int count, GLenum type, const void* data)
    {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), data);
    }

    Texture2D* _texture;
    std::vector<Quad> _quads;
    std::vector<uint16_t> _indices;
};

template <class Loop>
Seconds timeFrame(Loop& loop, int frame, OffscreenContext& context)
{
    const auto start = std::chrono::steady_clock::now();
    loop.drawFrame(frame);
    context.finish();
    return std::chrono::steady_clock::now() - start;
}

/// The two loops take turns, so that they meet the same load on the machine. The argument is a sprite's side.
void movingSprites(benchmark::State& state)
{
    const auto context = OffscreenContext::create(kWidth, kHeight);
    if (!context)
        return state.SkipWithError("no off-screen GL");
    Director::getInstance().setView(std::make_unique<View>("Bench", Size(kWidth, kHeight)));
    const int side = int(state.range(0));
    const RefPtr<Texture2D> texture = Texture2D::create(Image(side, side, {100, 50, 20, 128}));
    EngineLoop engine(texture);
    BareLoop bare(texture);
    timeFrame(engine, 0, *context); // builds the shaders
    timeFrame(bare, 0, *context);

    Seconds engineTime{0}, driverTime{0}, bareTime{0};
    int frames = 0;
    for (auto _ : state) {
        const auto driverBefore = gl::DriverTimer::total();
        const Seconds frameTime = timeFrame(engine, ++frames, *context);
        state.SetIterationTime(frameTime.count());
        engineTime += frameTime;
        driverTime += gl::DriverTimer::total() - driverBefore;
        bareTime += timeFrame(bare, frames, *context);
    }
    state.counters["draw_calls"] = Renderer::getInstance().getStats().drawCalls;
    state.counters["outside_gl_ms"] = (engineTime - driverTime).count() * 1000 / frames;
    state.counters["bare_gl_ms"] = bareTime.count() * 1000 / frames;
    state.counters["ratio_to_bare"] = engineTime / bareTime;
}
BENCHMARK(movingSprites)->Arg(4)->Arg(32)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace
