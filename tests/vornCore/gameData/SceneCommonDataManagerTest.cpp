/*
 * Holds one set of scene settings in two forms, as bytes and as the asset tool's struct, and
 * checks that the struct writes exactly those bytes and that the runtime manager reads them back.
 */
#include "vornCore/component/editorData/SceneCommonDataManager.h"

#include "tests/support/BinaryFixtures.h"
#include "tools/assetc/gamedata/SceneFiles.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TEST(SceneSettings, ReaderAndWriterAgreeWithTheFixture)
{
    const std::string fixture = test::bytes("0001 0002 0003 0004"
                                            "0003 01 05 ff 07 0001 'a'  00 000000 0001 'b'  01 000000 0001 'a'"
                                            "0001 0004 'town' 0001 'x' 0000 0000"
                                            "0002 0005 'p.png' 00 0008 'glow.png' 01");
    const assetc::SceneSettingsFile file{
        {1, 2, 3, 4}, {{"a", true, 5, -1, 7}, {"b"}, {"a", true}}, {{"town", "x"}}, {{"p.png", false}, {"glow.png"}}};
    EXPECT_EQ(file.bytes(), fixture);

    cc::SceneCommonDataManager data;
    // This call also does the loading: the lookups below need the whole fixture to have been read
    // into data.
    test::expectTruncationsRejected(fixture, [&](auto& path) { return data.initWithFile(path); });
    EXPECT_EQ(data.getAniFileNameByClassID(2), "a");
    EXPECT_EQ(data.getAniFileNameByClassID(-1), "__cantFind__");
    EXPECT_EQ(data.getAniFileNameByClassID(3), "__cantFind__");
    // The name a stands at 0 and at 2, and the later entry wins.
    EXPECT_EQ(data.getClassIDByAniFileName("a"), 2);
    EXPECT_EQ(data.getClassIDByAniFileName("c"), -1);
    EXPECT_THAT(data.getSettings().flaggedToIndex, ElementsAre(0, 2));
    EXPECT_EQ(data.getSceneName(0), "town");
    EXPECT_EQ(data.getSceneName(1), "");
    // Names are looked up with their vfs/ folder; p.png is listed but not flagged.
    EXPECT_TRUE(data.isImageNeedBlendAdditive("vfs/glow.png"));
    EXPECT_FALSE(data.isImageNeedBlendAdditive("glow.png"));
    EXPECT_FALSE(data.isImageNeedBlendAdditive("vfs/p.png"));
}

} // namespace
