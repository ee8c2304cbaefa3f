/*
 * Shader programs, the uniform actions that drive them, the blurring sprite and screenshots are
 * checked by the pixels they draw. Fixtures write small shader sources or build a texture in
 * memory, the stage steps time and renders, and single pixels are compared with colours worked out
 * by hand. Scene positions count y upwards, while rows of a captured image count from the top.
 */
#include "engine/io/FileUtils.h"
#include "engine/render/ProgramState.h"
#include "engine/scene/drawn/RenderTexture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/stage/GLStage.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/shader/ShaderManager.h"
#include "vornCore/component/shader/ShaderUniformActions.h"
#include "vornCore/component/shader/SpriteBlur.h"

using namespace test;
using engine::Color4B;

namespace {

// Members are built before the constructor's body runs, so the folder exists when it becomes the
// asset root. The fragment shader scales tint by level, and the vertex shader moves what it draws
// 200 to the right.
struct Shaders : GLStage {
    Shaders()
    {
        engine::FileUtils::setAssetRoot(folder.path());
        folder.write("tint.fsh", "uniform vec4 tint; uniform float level;"
                                 "void main() { gl_FragColor = vec4(tint.rgb * level, 1.0); }");
        folder.write("shifted.vsh", "attribute vec4 a_position; uniform mat4 u_matrix;"
                                    "void main() { gl_Position = u_matrix * (a_position + vec4(200, 0, 0, 0)); }");
    }

    TempFolder folder;
    LogCapture log;
    ShaderManager shaders;
};

TEST_F(Shaders, StatesAreSharedOnlyOnRequestAndMissesAreNotCached)
{
    EXPECT_EQ(shaders.getCachedShaderSource("tint.fsh"), "");
    EXPECT_EQ(shaders.getCachedGLProgramState("tint.fsh"), nullptr);
    engine::ProgramState* shared = shaders.getOrCreateWithGLProgram("tint.fsh", true);
    ASSERT_NE(shared, nullptr);
    // The source changes on disk after its first use, so the checks below can tell a cached copy
    // from a fresh read.
    folder.write("tint.fsh", "changed");
    step();
    EXPECT_EQ(shaders.getOrCreateWithGLProgram("tint.fsh", true), shared);
    EXPECT_NE(shaders.getOrCreateWithGLProgram("tint.fsh", false), shared);
    EXPECT_NE(shaders.getCachedShaderSource("tint.fsh"), "changed");

    EXPECT_EQ(shaders.getOrCreateWithGLProgram("none.fsh", true), nullptr);
    EXPECT_EQ(shaders.getOrCreateWithGLProgram("none.vsh", "tint.fsh", true), nullptr);
    // A miss must leave neither a source nor a null state behind, or a later lookup would count it
    // as cached.
    EXPECT_FALSE(shaders.checkShaderSourceCached("none.fsh") || shaders.checkShaderGLProgramStateCached("none.fsh"));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Shaders, UniformActionsChangeWhatIsDrawn)
{
    engine::Sprite* plain = add(solidSprite(kWhite, {0, 0, 100, 100}));
    engine::Sprite* shifted = add(solidSprite(kWhite, {0, 0, 100, 100}));
    shaders.initGLProgram(plain, "tint.fsh");
    shifted->setGLProgramState(shaders.getOrCreateWithGLProgram("shifted.vsh", "tint.fsh", false));

    // Level rises from 0 to 1 in 2 s. After 0.5 s it is 0.25, a red of 0.25 * 255 = 64; the
    // reversed action is then at 0.75, a green of 191.
    auto* rise = ShaderUniformFloatChangeTo::create(2, 0, 1, "level");
    plain->runAction(ShaderUniformVec4Change::create("tint", {1, 0, 0, 1}));
    plain->runAction(rise->clone());
    shifted->runAction(ShaderUniformVec4Change::create("tint", {0, 1, 0, 1})->reverse());
    shifted->runAction(rise->reverse());
    add(engine::Node::create())->runAction(rise); // has no state to change
    stepSeconds(0.5f);
    render();
    EXPECT_THAT(pixel({50, 50}), looksLike({64, 0, 0, 255}));
    EXPECT_THAT(pixel({250, 50}), looksLike({0, 191, 0, 255}));
}

struct Blur : GLStage {
    /// 128 pixels square: red on the left, blue on the right, with a small white square in each top corner.
    static engine::Texture2D* picture()
    {
        engine::Image image(128, 128, kRed);
        image.paste(engine::Image(64, 128, kBlue), 64, 0);
        for (int x : {16, 92})
            image.paste(engine::Image(20, 20, kWhite), x, 16);
        return engine::Texture2D::create(image);
    }

    SpriteBlur* place(float x, float radius, float samples)
    {
        SpriteBlur* sprite = add(SpriteBlur::createWithTexture(picture(), radius, samples));
        sprite->setPosition(x, 640);
        return sprite;
    }
};

TEST_F(Blur, WeighsItsSamplesByDistanceAndEachSpriteHasItsOwnSettings)
{
    place(72, 0, 4);
    place(216, 16, 1);
    place(360, 16, 4);
    place(504, 16, 100);
    // The radius changes on this sprite alone, so settings kept in a shared state would show in
    // its neighbours.
    place(648, 0, 4)->setBlurRadius(4);
    screenshot("blur");
    // The probes read the frame drawn after the context was rebuilt, so programs, uniforms and
    // texture must come back with it.
    recreateContext();
    render();

    // Two pixels left of the seam, samples 4 apart weigh 1 2 3 4 on the red side and 3 2 1 on the blue.
    EXPECT_THAT(pixel({70, 620}), looksLike(kRed));
    EXPECT_THAT(pixel({214, 620}), looksLike(kRed));
    // Red weighs 10 of 16 and blue 6, hence 159 and 96. At 14 pixels from the seam the farthest
    // sample, 12 away, is still on red.
    EXPECT_THAT(pixel({358, 620}), looksLike({159, 0, 96, 255}));
    EXPECT_THAT(pixel({360 - 14, 620}), looksLike(kRed));
    EXPECT_THAT(pixel({502, 620}), looksLike({150, 0, 105, 255}));
    // Radius 4 puts the samples 1 apart, so only those 2 and 3 to the right reach blue: 3 of 16,
    // or 48.
    EXPECT_THAT(pixel({646, 620}), looksLike({207, 0, 48, 255}));
    EXPECT_EQ(SpriteBlur::create(nullptr, 1, 1), nullptr);
}

using ScreenShot = GLStage;

TEST_F(ScreenShot, HoldsTheSceneAndSavedOnesAreNumbered)
{
    const TempFolder saves;
    engine::FileUtils::setWritablePath(saves.path());
    add(solidSprite(kGreen, {0, 1180, 100, 100}));
    std::vector<std::string> paths;
    const auto note = [&](engine::RenderTexture*, const std::string& path) { paths.push_back(path); };

    engine::RenderTexture* shot = cc::Tools::screenShot(false, note, nullptr, engine::PixelFormat::RGBA8888);
    EXPECT_EQ(shot->toImage().at(50, 50), kGreen);
    // Given a node of its own, the shot holds that node alone: the green is wiped, and the red
    // sprite at the bottom of the scene lands in row 1230.
    cc::Tools::screenShot(shot, false, {}, solidSprite(kRed, {0, 0, 100, 100}));
    EXPECT_EQ(shot->toImage().at(50, 50), Color4B(0, 0, 0, 0));
    EXPECT_EQ(shot->toImage().at(50, 1230), kRed);

    for (int i = 0; i < 2; ++i)
        cc::Tools::screenShot(true, note, engine::Node::create(), engine::PixelFormat::RGBA8888);
    cc::Tools::screenShot(shot, true, note, nullptr); // numbers its files apart
    step();
    // The first path is empty because that shot was not saved.
    EXPECT_THAT(paths, testing::ElementsAre("", saves.path("ScreenShot_0001.png"), saves.path("ScreenShot_0002.png"),
                                            saves.path("ScreenShot_0001.png")));
}

} // namespace
