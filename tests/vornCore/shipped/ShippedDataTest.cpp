// The readers against the game's own data files. Also run on Arm.
#include "engine/io/FileUtils.h"
#include "tests/support/Paths.h"
#include "vornCore/component/action/ActionFile.h"
#include "vornCore/component/data/InputStream.h"
#include "vornCore/component/editorData/EditorDataManager.h"
#include "vornCore/component/editorData/GameDataFile.h"
#include "vornCore/component/editorData/SceneCommonDataManager.h"
#include "vornCore/component/particle/ParticleDataManager.h"
#include "vornCore/component/particle/data/ParticleFile.h"
#include "vornCore/component/resource/ResourceManager.h"
#include "vornCore/component/sound/SoundManager.h"
#include "vornCore/component/ui/data/UIControlStore.h"
#include "vornCore/component/ui/data/UILayoutStore.h"
#include "vornCore/component/ui/teach/TeachDataManager.h"

#include <gtest/gtest.h>

using namespace cc;

namespace {

// Each test reads the compiled resources of the build folder, so these have to be built before the
// tests run.
struct ShippedData : testing::Test {
    ShippedData() { engine::FileUtils::setAssetRoot(test::buildPath("Resources")); }

    // Runs one reader over a whole file. The stream must have opened, no read may have failed, and
    // no byte may be left.
    static void expectReadToItsEnd(const char* path, const std::function<void(InputStream&)>& read)
    {
        InputStream in(path);
        read(in);
        EXPECT_TRUE(in.valid() && !in.failed()) << path;
        // Leftover bytes mean that reader and file disagree about the layout, even when each
        // single read succeeded.
        EXPECT_EQ(in.remaining(), 0u) << path;
    }
};

TEST_F(ShippedData, EveryFileIsReadToItsEnd)
{
    // The count is exact, so adding or removing a table in the game data means changing it here as
    // well.
    expectReadToItsEnd("gamedata.bin", [](InputStream& in) { EXPECT_EQ(GameDataFile::read(in).tables.size(), 17u); });
    expectReadToItsEnd("gameaction.bin", [](InputStream& in) { ActionFile().read(in); });
    expectReadToItsEnd("ParticleEx/particle.bin",
                       [](InputStream& in) { EXPECT_FALSE(readParticleFile(in).groups.empty()); });
    // From here on the managers open their files themselves and only report success, so leftover
    // bytes are not checked here.
    EXPECT_TRUE(UILayoutStore().initUIDataWithFile("UI/uiform.bin"));
    EXPECT_TRUE(UIControlStore().initUIControlDataWithFile("UI/uicontrol.bin"));

    EXPECT_TRUE(EditorDataManager().initSystemVariatesAndQuestVarWithFile("Scene/questvar.bin"));
    EXPECT_TRUE(ParticleDataManager().initWithFile("Scene/flyer.bin"));
    EXPECT_TRUE(SoundManager().initWithFile("Scene/music.bin"));
    SceneCommonDataManager scenes;
    EXPECT_TRUE(scenes.initWithFile("Scene/scene.config"));
    // Class 0 counts as found, so only a negative id fails.
    EXPECT_GE(scenes.getClassIDByAniFileName("gift"), 0);
    EXPECT_TRUE(TeachDataManager().initWithFile("teachData.bin"));
    EXPECT_TRUE(ResourceManager().loadResourceConfig("resourceConfig.json"));
}

// The bound that keeps a hostile file from exhausting memory must leave the game's own effects far within it.
TEST_F(ShippedData, EveryEffectIsFarLighterThanTheBound)
{
    InputStream in("ParticleEx/particle.bin");
    // The weight of a group is worked out with the whole file at hand, so the file has to stay
    // alive through the loop. Each effect must stay below a hundredth of the bound, and a failure
    // names the effect.
    const ParticleFile file = readParticleFile(in);
    for (const auto& [name, group] : file.groups)
        EXPECT_LT(particleWeight(group, file), kHeaviestEffect / 100) << name;
}

} // namespace
