/*
 * Drives the renderer through whole scenes and checks draw order, blending, batching, shaders,
 * render textures and recovery from a lost context. Nodes hand in their drawing while the tree is
 * visited, and the pixels and draw call counts read after a render show how it was sorted and
 * merged. Where a test needs its own renderer commands, it puts a PaintedNode in the tree and
 * calls the renderer from there. The last test does without a GL context and looks at counts and
 * timings.
 */
#include "engine/render/Renderer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/ProgramState.h"
#include "engine/scene/drawn/ColorLayer.h"
#include "engine/scene/drawn/RenderTexture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/stage/AssetStage.h"

#include <GLES2/gl2.h>

#include <filesystem>

using namespace engine;
using namespace test;

namespace {

using RendererTest = AssetStage;

// Lets a test issue renderer commands at a chosen place in the tree. Locals that the function
// captures by reference must live until the last render.
class PaintedNode : public Node {
public:
    explicit PaintedNode(std::function<void(Renderer&, const Mat4&)> paint) : _paint(std::move(paint)) {}
    void draw(Renderer& renderer, const Mat4& transform) override { _paint(renderer, transform); }

private:
    std::function<void(Renderer&, const Mat4&)> _paint;
};

TEST_F(RendererTest, DrawsByGlobalZThenByTheTree)
{
    // All four start at x 0 and differ in width, so each strip shows which one lies on top. Global
    // z decides first: blue (1) covers green despite its lower local order, and white (-1) goes
    // beneath red although its local order is the highest.
    add(solidSprite(kBlue, {0, 0, 100, 100}))->setGlobalZOrder(1);
    add(solidSprite(kGreen, {0, 0, 200, 100}), 2);
    add(solidSprite(kRed, {0, 0, 300, 100}), 1);
    add(solidSprite(kWhite, {0, 0, 400, 100}), 3)->setGlobalZOrder(-1);
    render();
    EXPECT_EQ(pixel({50, 50}), kBlue);
    EXPECT_EQ(pixel({150, 50}), kGreen);
    EXPECT_EQ(pixel({250, 50}), kRed);
    EXPECT_EQ(pixel({350, 50}), kWhite);
    EXPECT_EQ(inkBounds(), Rect(0, 0, 400, 100));
}

TEST_F(RendererTest, BlendsTintsAndFades)
{
    add(ColorLayer::create({0, 0, 200, 255}));
    // Premultiplied, this is (128, 0, 0, 128). It leaves 200 * 127 / 255, about 100, of the blue,
    // and the tinted white sprite at half opacity must come out the same.
    writePicture("half.png", Image(100, 100, premultiplied({255, 0, 0, 128})));
    add(Sprite::create("half.png"))->setPosition(50, 50);
    Sprite* faded = add(solidSprite(kWhite, {100, 0, 100, 100}));
    faded->setColor({255, 0, 0});
    faded->setOpacity(128);
    add(solidSprite(kRed, {200, 0, 100, 100}))->setBlendFunc(BlendFunc::additive());
    render();
    EXPECT_THAT(pixel({50, 50}), looksLike({128, 0, 100, 255}));
    EXPECT_THAT(pixel({150, 50}), looksLike({128, 0, 100, 255}));
    EXPECT_THAT(pixel({250, 50}), looksLike({255, 0, 200, 255}));
}

TEST_F(RendererTest, BatchesSpritesAndTrianglesOfOneTextureAndSkipsTheUnseen)
{
    Texture2D* texture = Texture2D::create(Image(10, 10, kWhite));
    add(Sprite::createWithTexture(texture));
    // Neither this one, left of the frame, nor the next, fully transparent, may cost a draw call.
    add(solidSprite(kRed, {-500, 0, 100, 100}));
    add(solidSprite(kRed, {0, 0, 100, 100}))->setOpacity(0);
    add(makeAutoreleased<PaintedNode>([&](Renderer& renderer, const Mat4& transform) {
        const Vertex corners[] = {{{0, 0, 0}, kGreen}, {{100, 0, 0}, kGreen}, {{0, 100, 0}, kGreen}};
        const uint16_t indices[] = {0, 1, 2};
        renderer.drawTriangles({texture}, corners, indices, transform, 0);
    }))->setPosition(200, 200);
    // Its other texture needs a second call. Global z 1 holds it back until after the sprite added
    // next, which can then still join the first batch.
    add(solidSprite(kBlue, {500, 0, 10, 10}))->setGlobalZOrder(1);
    add(Sprite::createWithTexture(texture))->setGLProgramState(ProgramState::getDefault());
    render();
    EXPECT_EQ(drawCalls(), 2);
    // The slanted edge is x + y = 100 from the node's position: 20 + 20 is within it and 80 + 80
    // beyond.
    EXPECT_EQ(pixel({220, 220}), kGreen);
    EXPECT_EQ(pixel({280, 280}), kBlack);
}

TEST_F(RendererTest, SplitsABatchThatOutgrowsItsIndices)
{
    // 20,000 quads have 80,000 corners, more than the 65,536 that a 16-bit index can reach, so one
    // call is not enough.
    std::vector<Quad> quads(20'000, Quad::fromRect({0, 0, 1, 1}, {}, kRed));
    // The last quad lands in the second call, and appears in its place if the indices were counted
    // anew there.
    quads.back() = Quad::fromRect({100, 100, 10, 10}, {}, kGreen);
    add(makeAutoreleased<PaintedNode>([&](Renderer& renderer, const Mat4& m) { renderer.drawQuads({}, quads, m, 0); }));
    render();
    EXPECT_EQ(drawCalls(), 2);
    EXPECT_EQ(pixel({105, 105}), kGreen);
}

TEST_F(RendererTest, RunsCustomCommandsInTheirTurnAndRecovers)
{
    add(solidSprite(kRed, {0, 0, 100, 100}));
    add(makeAutoreleased<PaintedNode>([](Renderer& renderer, const Mat4&) {
        // Wipes the red sprite drawn before it and not the green one after it, which shows that
        // the command keeps its turn. It also leaves another program and texture unit behind, so
        // the renderer has to set its own again.
        const auto wipe = [] {
            glClearColor(0, 0, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glUseProgram(0);
            glActiveTexture(GL_TEXTURE3);
        };
        renderer.drawCustom(wipe, 0);
    }));
    add(solidSprite(kGreen, {100, 0, 100, 100}));
    render();
    EXPECT_EQ(pixel({50, 50}), kBlue);
    EXPECT_EQ(pixel({150, 50}), kGreen);
}

TEST_F(RendererTest, GivesEachProgramStateItsUniformsAndSurvivesABrokenShader)
{
    Program* program = Program::createWithFragmentShader(R"(
        uniform sampler2D u_texture, other;
        uniform float share;
        varying vec2 v_texCoord;
        void main() { gl_FragColor = mix(texture2D(u_texture, v_texCoord), texture2D(other, v_texCoord), share); })");
    // Two states of one program: share 0 shows the sprite's red, share 1 the other texture's
    // green. Values kept per program instead of per state would give both sprites the same colour.
    for (const float share : {0.f, 1.f}) {
        ProgramState* state = ProgramState::create(program);
        state->setUniformFloat("share", share);
        state->setUniformTexture("other", Texture2D::create(Image(1, 1, kGreen)));
        add(solidSprite(kRed, {share * 100, 0, 100, 100}))->setGLProgramState(state);
    }
    add(solidSprite(kBlue, {200, 0, 100, 100}))
        ->setGLProgramState(ProgramState::create(Program::createWithFragmentShader("nonsense")));

    // The capture starts after the programs were created, so the compile error it counts comes up
    // in drawing. The second frame must not log it again.
    const LogCapture log;
    render();
    render();
    EXPECT_EQ(pixel({50, 50}), kRed);
    EXPECT_EQ(pixel({150, 50}), kGreen);
    EXPECT_EQ(pixel({250, 50}), kBlue);
    EXPECT_EQ(log.count("Cannot compile"), 1);
    EXPECT_EQ(ProgramState::getOrCreate(program), ProgramState::getOrCreate(program));
}

TEST_F(RendererTest, ComesBackAfterTheContextIsLost)
{
    writePicture("green.png", Image(100, 100, kGreen));
    add(Sprite::create("green.png"))->setPosition(150, 50);
    add(solidSprite(kRed, {0, 0, 100, 100}));
    add(Label::createWithSystemFont("Again", 40))->setPosition(300, 300);
    // Kept by value, to compare with the frame drawn after the context has been replaced.
    const Image before = render();
    int events = 0;
    EventDispatcher::getInstance().addListener(CustomListener::create(kRendererRecreatedEvent, [&] { ++events; }),
                                               &scene());
    recreateContext();
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(std::ranges::equal(render().pixels(), before.pixels()));
    EXPECT_EQ(pixel({150, 50}), kGreen);
}

TEST_F(RendererTest, KeepsTheFramesShapeOnASurfaceOfAnother)
{
    add(ColorLayer::create(kRed))->setScale(10);
    // The frame is 180 wide at the height of 320, so it starts at (400 - 180) / 2 = 110 and ends
    // at 290. The layer is scaled up to show that the bars beside the frame stay black.
    Director::getInstance().getView()->setSurfaceSize({400, 320});
    const Image& frame = render();
    EXPECT_EQ(frame.at(109, 160), kBlack);
    EXPECT_EQ(frame.at(110, 160), kRed);
    EXPECT_EQ(frame.at(290, 160), kBlack);
}

TEST_F(RendererTest, RenderTextureShowsAndSavesUpright)
{
    RenderTexture* canvas = add(RenderTexture::create(100, 100));
    canvas->setPosition(250, 250);
    canvas->clear({0, 0, 1, 1});
    // The canvas covers 200 to 300 in the scene, so this square is its upper left quarter.
    canvas->render(*solidSprite(kRed, {0, 50, 50, 50}));
    render();
    EXPECT_EQ(pixel({225, 275}), kRed);
    EXPECT_EQ(pixel({225, 225}), kBlue);

    canvas->beginWithClear({0, 0, 0, 0});
    solidSprite({0, 255, 0, 128}, {0, 50, 50, 50})->visit(Renderer::getInstance(), Mat4());
    canvas->end();
    std::string savedAt;
    canvas->saveToFile("shot.png", [&](RenderTexture*, const std::string& path) { savedAt = path; });
    step();
    const Image saved = Image::load(savedAt).value();
    // Rows of the saved picture count from the top, so row 25 lies in the square. Green 255 at
    // alpha 128 is stored premultiplied, as 128.
    EXPECT_THAT(saved.at(25, 25), looksLike({0, 128, 0, 128}));
    EXPECT_EQ(saved.at(25, 75).a, 0);
}

TEST_F(RendererTest, RenderTextureMayDrawItsOwnContentInTheMiddleOfAFrame)
{
    RenderTexture* canvas = RenderTexture::create(100, 100, PixelFormat::RGBA4444);
    canvas->render(*solidSprite(kRed, {0, 0, 50, 100}));
    Sprite* mirrored = Sprite::createWithTexture(canvas->getTexture());
    mirrored->setFlippedX(true);
    mirrored->setPosition(50, 50);

    // Handed in before the canvas is redrawn in mid-frame, it must still reach the screen.
    add(solidSprite(kGreen, {200, 0, 100, 100}));
    add(makeAutoreleased<PaintedNode>([&](Renderer& renderer, const Mat4&) {
        canvas->beginWithClear({0, 0, 1, 1});
        // The canvas draws from its own texture, and GL leaves reading and writing one texture at
        // once undefined. The old picture therefore has to stay readable until the new one is
        // done. Red moves from the left half to the right.
        mirrored->visit(renderer, Mat4());
        canvas->end();
    }));
    add(canvas)->setPosition(50, 50);
    render();
    EXPECT_EQ(pixel({25, 50}), kBlue);
    EXPECT_EQ(pixel({75, 50}), kRed);
    EXPECT_EQ(pixel({250, 50}), kGreen);
}

// The Arm build reads the desktop's resources, but its pictures must not replace the desktop's.
TEST_F(RendererTest, LeavesItsScreenshotInTheFolderOfTheBuildThatRuns)
{
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const std::filesystem::path picture = build / "screenshots/renderer-own-build.png";
    // Otherwise a picture from an earlier run would pass the test.
    std::filesystem::remove(picture);
    add(solidSprite(kGreen, {0, 0, 100, 100}));
    screenshot("renderer-own-build");
    EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
}

TEST_F(Stage, DrawsAndCountsWithoutAContext)
{
    const auto driverTime = gl::DriverTimer::total();
    add(solidSprite(kRed, {0, 0, 100, 100}));
    RenderTexture* canvas = add(RenderTexture::create(10, 10));
    canvas->render(scene());
    Director::getInstance().drawScene();
    EXPECT_EQ(Renderer::getInstance().getStats().drawCalls, 2);
    EXPECT_EQ(canvas->toImage().at(5, 5).a, 0);
    EXPECT_EQ(gl::DriverTimer::total(), driverTime);
}

} // namespace
