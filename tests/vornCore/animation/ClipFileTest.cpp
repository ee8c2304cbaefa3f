/*
 * Pins the binary clip format down with one hand-written sample, which the tool's writer must
 * reproduce byte for byte and the runtime reader must understand. The other tests alter or cut
 * that sample as text before it is turned into bytes, so its spacing matters as well as its
 * digits. They cover the older tables, the answers for absent key-frame data, and the refusal of
 * damaged files.
 */
#include "tools/assetc/animation/ClipFile.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "vornCore/component/editorData/AnimationData.h"

#include <gtest/gtest.h>

namespace {

using cc::AnimationData;
using engine::Rect;
using BaseType = AnimationData::KeyFrameBaseType;

// The double space makes this text distinct from other runs of zeros in the sample, so that a
// textual search hits the right place.
constexpr std::string_view kNoLegacyTables = "0000 0000  0000";
// Boxes are stored as corners: {-5, -6, 10, 12} becomes fffb fffa 0005 0006, that is -5, -6, 5, 6.
// The tint holds 45 degrees, scales of 150 and 50 percent (0x96 and 0x32) and a colour with alpha
// first.
const std::string kClip = "00  01 0005 'a.png' 01 0001 'b'"                            // images
                          " 0001 00 0001 0002 0014 001e "                              // modules
                          + std::string(kNoLegacyTables) +                             //
                          " 0002 0000 0100  00 01  0000 0000 0001"                     // frames
                          " 0001 01 0000 000a 0019 0000 0000 0000 0000"                // frame modules
                          " 0001 00 02 0000 0002"                                      // actions
                          " 0002 0000 0000 0000 0000 02 0000 ffff 0000 0000 0000 0000" // steps
                          "      0000 0007 0000 0000 03 0001 0004 0000 0000 0001 0009 fffe"
                          "      0001 0005 0001 0002 0003 0004"
                          " 0002 0001 0000 0000 0000 0000  fffb fffa 0005 0006  0000 0000 0000 0000" // boxes
                          " 0000"                                                                    // extra records
                          " 0001 002d 00000096 00000032 80ff0000";                                   // tints

std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    // Replaces the first match. If the text is not found, replace() throws std::out_of_range, so a
    // pattern that no longer fits the sample cannot pass unnoticed.
    return text.replace(text.find(from), from.size(), to);
}

std::shared_ptr<AnimationData> parseClip(const std::string& notation)
{
    const test::TempFolder folder;
    return AnimationData::createWithFileName(folder.write("clip.actor", test::bytes(notation)));
}

TEST(ClipFile, TheWriterMakesTheHandWrittenBytes)
{
    using assetc::ClipFile;
    const ClipFile::Frame frame{.modules = {{0, 10, 25, 1, ClipFile::Tint{45, 150, 50, 0x80ff0000}}},
                                .collisionBox = {-5, -6, 10, 12}};
    const ClipFile clip{.images = {{"a.png", {"b"}}},
                        .modules = {{0, {1, 2, 20, 30}}},
                        .actions = {{{.duration = 2}, {frame, 3, 4, {0, 7, 0, 0}, {{9, -2}}, {{5, {1, 2, 3, 4}}}}}}};
    EXPECT_EQ(clip.bytes(), test::bytes(kClip));
}

TEST(ClipFile, TheReaderUnderstandsThemWithOrWithoutLegacyTables)
{
    // The tables may be empty, filled or marked with ffff. Their content does not matter, but the
    // reader must skip exactly their length, or everything after them would be misread.
    for (const std::string_view legacy :
         {kNoLegacyTables, {"0003 010203 0001 0002 0003 0004  0001 00000005"}, {"ffff  ffff"}}) {
        const auto data = parseClip(replaced(kClip, kNoLegacyTables, legacy));
        ASSERT_TRUE(data) << legacy;
        EXPECT_EQ(data->images[0].path, "vfs/a.png");
        // Names gain the "vfs/" folder, and an alternate, stored without its extension, gains
        // ".png" too.
        EXPECT_EQ(data->images[0].alternatePaths, std::vector<std::string>{"vfs/b.png"});
        EXPECT_EQ(data->modules[0].rect, Rect(1, 2, 20, 30));
        // The file counts y downwards and the reader negates it: 25 becomes -25.
        EXPECT_EQ(data->frameModules[0].y, -25);
        EXPECT_EQ(data->getMaxFrameModuleCount(), 1);
        EXPECT_EQ(data->tints[0].scale, engine::Vec2(1.5, 0.5));
        EXPECT_EQ(data->tints[0].color, engine::Color4B(255, 0, 0, 128));
        EXPECT_EQ(data->getCollisionBox(0, 1), Rect(-5, -6, 10, 12));
    }
}

TEST(ClipFile, KeyFrameDataIsAbsentOutsideItsStep)
{
    const auto data = parseClip(kClip);
    ASSERT_TRUE(data);
    // Step 0 has no base values, custom values or zones, and that is what makes it an ordinary
    // step.
    EXPECT_FALSE(data->steps[0].isKeyFrame());
    EXPECT_TRUE(data->steps[1].isKeyFrame());
    EXPECT_EQ(data->getKeyFrameBaseData(0, 1, BaseType::Type1), 7);
    // A base value of 0 counts as absent, so zero cannot be told apart from "not set".
    EXPECT_FALSE(data->isKeyFrameBaseDataExist(0, 1, BaseType::Type0));
    EXPECT_EQ(data->getKeyFrameCustomData(0, 1, 9), -2);
    EXPECT_EQ(data->getKeyFrameCustomZoneData(0, 1, 5), Rect(1, 2, 3, 4));

    // One step that exists but carries no data, then a step past the end, a negative step, an
    // action past the end and a negative action. Values fall back to 0 and zones to a rectangle of
    // -1, which differs from an empty one.
    for (const auto& [action, step] : {std::pair(0, 0), {0, 2}, {0, -1}, {1, 1}, {-1, 1}}) {
        EXPECT_EQ(data->getKeyFrameBaseData(action, step, BaseType::Type1), 0);
        EXPECT_FALSE(data->isKeyFrameCustomDataExist(action, step, 9));
        EXPECT_EQ(data->getKeyFrameCustomZoneData(action, step, 5), Rect(-1, -1, -1, -1));
        EXPECT_EQ(data->getCollisionBox(action, step), Rect()) << "frame 0's";
    }
}

TEST(ClipFile, TruncationsAndStrayIndicesAreRefused)
{
    test::LogCapture log;
    test::forEachTruncation(test::bytes(kClip), [&](std::string_view cut) {
        EXPECT_FALSE(
            test::loadBytes(cut, [](auto& path) { return AnimationData::createWithFileName(path) != nullptr; }));
    });
    // The cuts include the empty file, which is refused as well but without this message.
    EXPECT_EQ(size_t(log.count("Failed!")), test::bytes(kClip).size() - 1) << "all but the empty file";

    // Each pair changes one index or count so that it points just past its table. For the action,
    // two steps starting at index 1 would need three, and the file holds two.
    for (const auto& [good, bad] : {std::pair("0001 00 0001 0002", "0001 01 0001 0002"), // a module's image
                                    {"00 01  0000 0000", "00 02  0000 0000"},            // a frame's modules
                                    {"01 0000 000a", "01 0001 000a"},                    // a frame module's module
                                    {"0019 0000 0000 0000", "0019 0000 0000 0001"},      // its tint
                                    {"00 02 0000 0002", "00 02 0001 0002"},              // an action's steps
                                    {"03 0001 0004", "03 0002 0004"}}) {                 // a step's frame
        EXPECT_FALSE(parseClip(replaced(kClip, good, bad))) << bad;
    }
}

} // namespace
