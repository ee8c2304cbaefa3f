/*
 * Checks the byte formats of the skeleton extras and the image container from both sides: the
 * asset tool's writer must produce hand-written bytes, and the runtime reader must understand the
 * same bytes. Cutting the data at successive lengths then shows what the reader does with damaged
 * files. The sound timeline read from the extras is tested separately, with plain numbers.
 */
#include "engine/render/TextureCache.h"
#include "tests/engine/rig/RigAssets.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/LogCapture.h"
#include "tools/assetc/animation/ClipFile.h"
#include "tools/assetc/animation/RigExtras.h"
#include "vornCore/component/animation/clip/EncryptManager.h"
#include "vornCore/component/editorData/RigAnimationData.h"
#include "vornCore/component/editorData/RigSoundTimeline.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;

// Strings carry a length prefix, and key times are stored as text. Boxes are stored as two
// corners, not as a size: {-10, -20, 40, 60} becomes fff6 ffec 001e 0028, that is -10, -20, 30,
// 40, and {1, 2, 3, 4} becomes 1, 2, 4, 6.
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
    // The sound keys become one more timeline at the end of the animation's own; "turn" has an
    // empty key list and gains none.
    EXPECT_EQ(data->skeletonData->findAnimation("slide")->timelines.back()->type(), 101);
    EXPECT_EQ(data->skeletonData->findAnimation("turn")->timelines.size(), 1u);
}

TEST(RigExtrasFile, ATruncatedOneLeavesABareSkeleton)
{
    const test::RigAssets assets;
    // The extras apply as a whole or not at all. Even when the cut comes after the complete sound
    // section, the animation keeps its single timeline and there are no actions. An empty file is
    // accepted without a log line.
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
    // Both ends are exclusive, so 0.4 to 0.5 and 0.5 to 0.55 miss the key at 0.5. A time below the
    // last one means the animation wrapped: 0.85 to 0.05 finds 0.9, while 0.85 to 0.55 passes 0.9
    // and then 0.5, so the later one, sound 1, is returned.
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
    // The bare mode drops the 8 signature bytes at the front and the 12 bytes of the closing IEND
    // chunk, 20 in total.
    const std::string payload = png.substr(8, png.size() - 20);
    // The length is four bytes with just the last one filled in, which works while the image stays
    // under 256 bytes. The mode follows, 0 for bare and 1 for whole.
    const std::string bare = test::bytes("000000") + char(payload.size()) + test::bytes("00000000") + payload;
    const std::string whole = test::bytes("000000") + char(png.size()) + test::bytes("00000001") + png;
    EXPECT_EQ(assetc::imageContainer(png, ContainerMode::BarePng), bare);
    EXPECT_EQ(assetc::imageContainer(png, ContainerMode::WholeFile), whole);

    ASSERT_TRUE(load("v1.0/bare", bare) && load("whole", whole));
    EXPECT_EQ(load("v1.0/bare", "")->getContentSize(), engine::Size(3, 2)) << "from the cache";
    EXPECT_TRUE(engine::TextureCache::getInstance().getTextureForKey("whole.bin"));

    test::LogCapture log;
    test::forEachTruncation(bare, [&](std::string_view cut) { EXPECT_FALSE(load("bad", cut)); });
    // In turn: an unknown mode, a length beyond the data, and a whole-file payload that is no PNG.
    for (const char* header : {"00000004 00000002", "ffffffff 00000000", "00000004 00000001"})
        EXPECT_FALSE(load("bad", test::bytes(header) + "junk"));
    // One message for each cut, the empty one included, plus one for each of the three headers.
    EXPECT_EQ(size_t(log.count("bad.bin")), bare.size() + 3);
}

} // namespace
