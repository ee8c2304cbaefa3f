/*
 * Compiles two scene sources with the asset tool and reads the results back, the settings through
 * the runtime manager and the other two files as raw bytes. The sources have to be written before
 * compile() runs.
 */
#include "tests/support/BinaryFixtures.h"
#include "tests/support/CompiledAssets.h"
#include "vornCore/component/editorData/SceneCommonDataManager.h"

namespace {

TEST(SceneSettings, TheListsOfSeveralSourcesAreMerged)
{
    test::CompiledAssets assets;
    assets.source("scene/a.json", R"({"animations": ["beam", "hat"], "sounds": ["pop.mp3"], "variables": ["local"]})")
        .source("scene/b.json", R"({"animations": ["hat", "cat"], "additiveImages": ["glow.png"]})")
        .source("files/ANIMATION/beam.sp", "")
        .source("files/ANIMATION/hat.actor", "")
        .source("files/ANIMATION/cat.actor", "")
        .source("files/sounds/pop.mp3", "")
        .source("files/vfs/glow.bin", "")
        .compile();
    cc::SceneCommonDataManager data;
    ASSERT_TRUE(data.initWithFile("Scene/scene.config"));
    // Both sources list hat, but it is kept once: beam is 0, hat 1 and cat 2.
    EXPECT_EQ(data.getClassIDByAniFileName("cat"), 2);
    EXPECT_TRUE(data.isImageNeedBlendAdditive("vfs/glow.png"));
    EXPECT_EQ(assets.read("Scene/music.bin"), test::bytes("0001 0007 'pop.mp3'"));
    EXPECT_EQ(assets.read("Scene/questvar.bin"), test::bytes("0001 00 02"));
}

} // namespace
