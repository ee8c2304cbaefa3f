/*
 * Runs the preloader over a compiled resource config, one stage step at a time, and records its
 * progress, its completion and what reached the audio device and the texture cache. Missing files
 * must not stop it, and an empty list must complete without waiting for a frame.
 */
#include "vornCore/component/resource/ResourceManager.h"

#include "engine/render/TextureCache.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/CompiledAssets.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingAudioDevice.h"
#include "tests/support/stage/Stage.h"
#include "vornCore/component/resource/LoadResourceProcessor.h"

using testing::ElementsAre;

namespace {

struct Preloading : test::Stage {
    void start()
    {
        // The processor is gone when start() returns, yet loading goes on in later frames, so the
        // callbacks capture the fixture.
        LoadResourceProcessor processor;
        processor.onProgress = [this](float percent) { progress.push_back(percent); };
        processor.onCompleted = [this] { ++completions; };
        processor.start();
    }

    std::vector<float> progress;
    int completions = 0;
    test::LogCapture log;
};

TEST_F(Preloading, LoadsOneFileAFrameAndGoesOnPastMissingOnes)
{
    const auto& audio = test::RecordingAudioDevice::install();
    test::CompiledAssets assets;
    assets.source("preload/a.json", R"({"png": ["dot.png"], "plist": ["gone.plist"], "skeleton": ["gone"]})")
        .source("preload/b.json", R"({"music": ["tune.mp3"], "png": ["dot.png"]})")
        .source("files/dot.png", test::asString(engine::Image(1, 1).encodePng()))
        .source("files/tune.mp3", "mp3")
        .compile();
    ASSERT_TRUE(ResourceManager::getInstance().loadResourceConfig("resourceConfig.json"));
    start();
    step(2);
    EXPECT_THAT(audio.loaded, ElementsAre("tune.mp3"));
    EXPECT_EQ(engine::TextureCache::getInstance().getTextureForKey("dot.png"), nullptr);
    step();
    EXPECT_NE(engine::TextureCache::getInstance().getTextureForKey("dot.png"), nullptr);
    EXPECT_EQ(completions, 0);
    step(3);
    // Five entries make four files, because dot.png is listed twice. Progress is the share done
    // before each file, so it ends at 75 and onCompleted stands for 100.
    EXPECT_THAT(progress, ElementsAre(0, 25, 50, 75));
    EXPECT_EQ(completions, 1);
}

TEST_F(Preloading, WithNothingToLoadCompletesAtOnce)
{
    start();
    EXPECT_EQ(completions, 1);
    step(2);
    EXPECT_EQ(completions, 1);
}

} // namespace
