/*
 * Reads node files from XML text and checks the tree that results, along with the input that must
 * be refused. One test takes a full file through a truncation helper and then inspects the copy
 * that was accepted. The other covers the nesting limit and files that are not well formed or have
 * a different root.
 */
#include "engine/scene/NodeFileData.h"

#include "tests/support/BinaryFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::Pair;

namespace {

TEST(NodeFileData, ReadsEveryAttributeAndRefusesEveryTruncation)
{
    const std::string file = R"(<nodes duration="1.5">
          <node name="rootNode" width="200" height="nan" custom="">
            <node image="gift.png" x="100" y="-inf" opacity="0.5">
              <key time="0" scale="1" rotation="-5"/>
              <key time="0.75" scale="1.2"/>
              <key time="-1" x="7"/>
              <key scale="3" opacity="0.25"/>
            </node>
            <node image="../out.png"/>
          </node>
        </nodes>)";
    std::optional<NodeFileData> data;
    std::string path;
    expectTruncationsRejected(file, [&](const std::string& given) {
        std::optional<NodeFileData> read = NodeFileData::read(given);
        if (!read)
            return false;
        // Keeps the accepted result for the checks below, together with its path, because picture
        // names resolve against that file's folder.
        data = std::move(read);
        path = given;
        return true;
    });
    ASSERT_TRUE(data);

    EXPECT_EQ(data->duration, 1.5f);
    ASSERT_EQ(data->root.children.size(), 1u);
    const NodeFileData::Element& root = data->root.children[0];
    EXPECT_EQ(root.name, "rootNode");
    EXPECT_EQ(root.width, 200.0f);
    EXPECT_EQ(root.height, std::nullopt) << "a number that is not finite counts as none";
    EXPECT_EQ(root.custom, "");
    // An attribute that is absent differs from one that is present but empty, as on rootNode.
    EXPECT_EQ(data->root.custom, std::nullopt);
    ASSERT_EQ(root.children.size(), 2u);

    const NodeFileData::Element& gift = root.children[0];
    EXPECT_EQ(gift.image, (std::filesystem::path(path).parent_path() / "gift.png").string());
    // In the order x, y, scale, rotation, opacity. The infinite y counts as not given and falls
    // back to 0.
    EXPECT_THAT(gift.initial, ElementsAre(100, 0, 1, 0, 0.5f));
    EXPECT_THAT(gift.keys[NodeFileData::kX], ElementsAre(Pair(0, 7))) << "a time before the start is the start";
    // A key without a time counts as time 0, and the later of two keys at one time wins: scale 3
    // replaces the 1 given first.
    EXPECT_THAT(gift.keys[NodeFileData::kScale], ElementsAre(Pair(0, 3), Pair(0.75f, 1.2f)));
    EXPECT_THAT(gift.keys[NodeFileData::kRotation], ElementsAre(Pair(0, -5)));
    EXPECT_THAT(gift.keys[NodeFileData::kOpacity], ElementsAre(Pair(0, 0.25f)));
    EXPECT_TRUE(gift.keys[NodeFileData::kY].empty());
    EXPECT_EQ(root.children[1].image, "") << "a picture outside the file's folder";
}

TEST(NodeFileData, LeavesOutWhatIsNestedTooDeeplyAndRefusesAnotherRoot)
{
    std::string deep;
    // Builds from the inside out, so name 39 ends up innermost and name 0 outermost.
    for (int i = 0; i < 40; ++i)
        deep = "<node name='" + std::to_string(39 - i) + "'>" + deep + "</node>";
    const TempFolder folder;
    const std::optional<NodeFileData> data =
        NodeFileData::read(folder.write("deep.csb", "<nodes>" + deep + "</nodes>"));
    ASSERT_TRUE(data);
    int depth = 0;
    // Follows first children down from the root, which itself is not counted. Of the 40 nested
    // nodes, 32 remain and the file is still accepted.
    for (const NodeFileData::Element* element = &data->root; !element->children.empty(); ++depth)
        element = &element->children[0];
    EXPECT_EQ(depth, 32);

    // In turn a different root, a tag left open, and an empty file.
    for (const char* text : {"<node/>", "<nodes><node></nodes>", ""}) {
        const LogCapture log;
        EXPECT_FALSE(NodeFileData::read(folder.write("bad.csb", text))) << text;
        EXPECT_TRUE(log.contains("bad.csb")) << text;
    }
}

} // namespace
