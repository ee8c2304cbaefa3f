#include "engine/render/TextureCache.h"
#include "tests/engine/rig/RigAssets.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/LogCapture.h"
#include "tools/assetc/animation/ClipFile.h"
#include "tools/assetc/animation/RigExtras.h"
#include "vornCore/component/animation/clip/EncryptManager.h"
#include "vornCore/component/editorData/AnimationData.h"
#include "vornCore/component/editorData/RigAnimationData.h"
#include "vornCore/component/editorData/RigSoundTimeline.h"

#include <gtest/gtest.h>

namespace {

using cc::AnimationData;
using engine::Rect;
using BaseType = AnimationData::KeyFrameBaseType;

constexpr std::string_view kNoLegacyTables = "0000 0000  0000";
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
    for (const std::string_view legacy :
         {kNoLegacyTables, {"0003 010203 0001 0002 0003 0004  0001 00000005"}, {"ffff  ffff"}}) {
        const auto data = parseClip(replaced(kClip, kNoLegacyTables, legacy));
        ASSERT_TRUE(data) << legacy;
        EXPECT_EQ(data->images[0].path, "vfs/a.png");
        EXPECT_EQ(data->images[0].alternatePaths, std::vector<std::string>{"vfs/b.png"});
        EXPECT_EQ(data->modules[0].rect, Rect(1, 2, 20, 30));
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
    EXPECT_FALSE(data->steps[0].isKeyFrame());
    EXPECT_TRUE(data->steps[1].isKeyFrame());
    EXPECT_EQ(data->getKeyFrameBaseData(0, 1, BaseType::Type1), 7);
    EXPECT_FALSE(data->isKeyFrameBaseDataExist(0, 1, BaseType::Type0));
    EXPECT_EQ(data->getKeyFrameCustomData(0, 1, 9), -2);
    EXPECT_EQ(data->getKeyFrameCustomZoneData(0, 1, 5), Rect(1, 2, 3, 4));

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
    EXPECT_EQ(size_t(log.count("Failed!")), test::bytes(kClip).size() - 1) << "all but the empty file";

    for (const auto& [good, bad] : {std::pair("0001 00 0001 0002", "0001 01 0001 0002"), // a module's image
                                    {"00 01  0000 0000", "00 02  0000 0000"},            // a frame's modules
                                    {"01 0000 000a", "01 0001 000a"},                    // a frame module's module
                                    {"0019 0000 0000 0000", "0019 0000 0000 0001"},      // its tint
                                    {"00 02 0000 0002", "00 02 0001 0002"},              // an action's steps
                                    {"03 0001 0004", "03 0002 0004"}}) {                 // a step's frame
        EXPECT_FALSE(parseClip(replaced(kClip, good, bad))) << bad;
    }
}

const std::string kExtras = "0003 0005 'slide' 0002 0003 '0.5' 0007 0003 '0.6' 0008"
                            "     0004 'turn' 0000"
                            "     0005 'dance' 0001 0001 '1' 0000"
                            "0002 0004 'turn'  fff6 ffec 001e 0028  0001 0002 0004 0006"
                            "     0005 'slide' 0000 0000 0000 0000  0000 0000 0000 0000";

TEST(RigExtrasFile, WriterAndReaderAgreeWithTheHandWrittenBytes)
{
    const assetc::RigExtras extras{.sounds = {{"slide", {{0.5, 7}, {0.6, 8}}}, {"turn", {}}, {"dance", {{1, 0}}}},
                                   .actions = {{"turn", {-10, -20, 40, 60}, {1, 2, 3, 4}}, {"slide"}}};
    EXPECT_EQ(extras.bytes(), test::bytes(kExtras));

    const test::RigAssets assets;
    assets.write("ANIMATION/puppet.sp", test::bytes(kExtras));
    const auto data = cc::RigAnimationData::createWithFileName("puppet");
    EXPECT_EQ(data->getActionNameByIndex(1), "slide");
    EXPECT_EQ(data->getActionNameByIndex(2), "");
    EXPECT_EQ(data->getCollisionBox(0), Rect(-10, -20, 40, 60));
    EXPECT_EQ(data->getAttackBox(0), Rect(1, 2, 3, 4));
    EXPECT_EQ(data->getCollisionBox(-1), Rect());
    EXPECT_EQ(data->skeletonData->findAnimation("slide")->timelines.back()->type(), 101);
    EXPECT_EQ(data->skeletonData->findAnimation("turn")->timelines.size(), 1u);
}

TEST(RigExtrasFile, ATruncatedOneLeavesABareSkeleton)
{
    const test::RigAssets assets;
    test::forEachTruncation(test::bytes(kExtras), [&](std::string_view cut) {
        assets.write("ANIMATION/puppet.sp", cut);
        test::LogCapture log;
        const auto data = cc::RigAnimationData::createWithFileName("puppet");
        ASSERT_TRUE(data);
        EXPECT_EQ(data->getActionCount(), 0);
        EXPECT_EQ(data->skeletonData->findAnimation("slide")->timelines.size(), 1u);
        EXPECT_EQ(log.contains("puppet.sp"), !cut.empty());
    });
}

TEST(RigSoundTimeline, OnlyTheLatestKeyStrictlyInsideAStepSounds)
{
    constexpr int kSilent = -1;
    cc::RigSoundTimeline timeline;
    timeline.keys = {{0.5f, 1}, {0.6f, 2}, {0.9f, 3}};
    const struct {
        float last, time;
        int sound;
    } steps[] = {{0.1f, 0.4f, kSilent}, {0.45f, 0.65f, 2},       {0.4f, 0.5f, kSilent}, {0.5f, 0.55f, kSilent},
                 {0.85f, 0.05f, 3},     {0.95f, 0.05f, kSilent}, {0.85f, 0.55f, 1}};
    for (const auto& [last, time, sound] : steps) {
        const auto* key = timeline.findCrossedKey(last, time);
        EXPECT_EQ(key ? key->soundId : kSilent, sound) << last << " to " << time;
    }
}

TEST(ImageContainer, BothModesLoadAndBadOnesDoNot)
{
    using assetc::ContainerMode;
    const test::RigAssets assets;
    const auto load = [&](const std::string& path, std::string_view container) {
        assets.write(path + ".bin", container);
        return cc::EncryptManager::getInstance().addEncryptImage(path + ".png");
    };

    const std::string png = test::asString(engine::Image(3, 2, test::kRed).encodePng());
    const std::string payload = png.substr(8, png.size() - 20);
    const std::string bare = test::bytes("000000") + char(payload.size()) + test::bytes("00000000") + payload;
    const std::string whole = test::bytes("000000") + char(png.size()) + test::bytes("00000001") + png;
    EXPECT_EQ(assetc::imageContainer(png, ContainerMode::BarePng), bare);
    EXPECT_EQ(assetc::imageContainer(png, ContainerMode::WholeFile), whole);

    ASSERT_TRUE(load("v1.0/bare", bare) && load("whole", whole));
    EXPECT_EQ(load("v1.0/bare", "")->getContentSize(), engine::Size(3, 2)) << "from the cache";
    EXPECT_TRUE(engine::TextureCache::getInstance().getTextureForKey("whole.bin"));

    test::LogCapture log;
    test::forEachTruncation(bare, [&](std::string_view cut) { EXPECT_FALSE(load("bad", cut)); });
    for (const char* header : {"00000004 00000002", "ffffffff 00000000", "00000004 00000001"})
        EXPECT_FALSE(load("bad", test::bytes(header) + "junk"));
    EXPECT_EQ(size_t(log.count("bad.bin")), bare.size() + 3);
}

} // namespace
