/*
 * Checks how scene files are read into the scene data manager, by name and by id, and how its
 * getters and setters treat actors, classes and values that do not exist. The fixture writes one
 * scene and loads it by name. Loading by id also needs the scene settings, whose list turns an id
 * into a name.
 */
#include "engine/io/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/vornCore/object/SceneFixture.h"
#include "tools/assetc/gamedata/SceneFiles.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/editorData/SceneCommonDataManager.h"
#include "vornCore/component/object/SceneDataManager.h"

#include <gmock/gmock.h>

namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class SceneFile : public testing::Test {
protected:
    SceneFile()
    {
        engine::FileUtils::setAssetRoot(assets.path());
        assets.write("Scene/wood.sc", kScene);
        data.initWithSceneFile("wood");
    }

    TempFolder assets;
    cc::SceneDataManager& data = cc::SceneDataManager::getInstance();
};

TEST_F(SceneFile, IsReadAndEveryTruncationIsRefused)
{
    // Makes the name itself the path, because the helper passes the paths of its own files.
    cc::GlobleConfig::getInstance().sceneDataPathFormat = "%s";
    expectTruncationsRejected(kScene, [&](const std::string& path) { return data.initWithSceneFile(path); });

    EXPECT_EQ(data.getSceneData().headerValue, -2);
    EXPECT_THAT(data.getSceneData().headerTexts, ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(data.getObjectClassAIID(0), 9);
    EXPECT_EQ(data.getObjectClassAIType(0), 3);
    EXPECT_EQ(data.getObjectClassFlag(0), -1);
    EXPECT_EQ(data.getObjectClassName(2), "");
    // The two numbers are added: value 10 + 3 = 13 is the last of actor 0's fourteen. The sum 3 -
    // 4 = -1 below is out of range and reads as 0.
    EXPECT_EQ(data.getObjectExInfo(0, 10, 3), 42);
    EXPECT_EQ(data.getObjectExInfo(0, 3, -4), 0);

    // Actor 1 has thirteen values, so 12 is its last index. The other writes miss and must be
    // ignored, and reading there gives 0.
    for (const auto& [actor, index] : {std::pair(1, 13), {1, -1}, {4, 0}, {-1, 0}, {1, 12}}) {
        data.setObjectBaseInfo(actor, index, 77);
        EXPECT_EQ(data.getObjectBaseInfo(actor, index), index == 12 ? 77 : 0);
    }
}

TEST_F(SceneFile, ScenesAreFoundByTheirIds)
{
    assets.write("scenes.config", assetc::SceneSettingsFile{.names = {{"wood"}, {"void"}}}.bytes());
    assets.write("Scene/void.sc", bytes("0000 00000000 0000 0000 0000 0000 0000 0000"));
    cc::SceneCommonDataManager::getInstance().initWithFile("scenes.config");

    EXPECT_EQ(data.initWithSceneID(1), "void");
    // Each pair is an actor's type byte and its value 13. Actor 0 has that value, 42; the others
    // have too few and get -1.
    EXPECT_THAT(data.loadSceneObjectInfo(0), ElementsAre(Pair(7, 42), Pair(-2, -1), Pair(0, -1), Pair(0, -1)));
    // The void scene is still the loaded one: looking into scene 0 did not replace it.
    EXPECT_EQ(data.getActorCount(), 0);
    const LogCapture log;
    EXPECT_THAT(data.loadSceneObjectInfo(2), IsEmpty());
    EXPECT_TRUE(log.contains("Failed"));
}

} // namespace
