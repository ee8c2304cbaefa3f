/*
 * Writes small sprite sheets and pictures to a folder and loads them through the caches. Good ones
 * are checked by where their pixels land, bad ones by a null or false result and the number of log
 * lines. load() rewrites the same sheet file for each case, so a refused sheet can be followed by
 * a good one under the same path.
 */
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/drawn/NineSliceSprite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/stage/AssetStage.h"

#include <stb_image_write.h>

using namespace engine;
using namespace test;

namespace {

class SheetTest : public AssetStage {
public:
    SheetTest() { writePicture("art/page.png", quartered(160)); }

    /// A sheet of the frames "good" and "subject".
    bool load(const std::string& subject, const std::string& scale = "2", const std::string& picture = "page.png")
    {
        folder.write("art/sheet.plist",
                     "<plist><dict><key>frames</key><dict><key>good</key><dict>" + entry("frame", "{{0,0},{8,8}}") +
                         "</dict><key>subject</key><dict>" + subject + "</dict></dict><key>metadata</key><dict>" +
                         entry("textureFileName", picture) + entry("scale", scale) + "</dict></dict></plist>");
        return SpriteFrameCache::getInstance().addSpriteFramesWithFile("art/sheet.plist");
    }

    static std::string entry(const std::string& key, const std::string& value)
    {
        return "<key>" + key + "</key><string>" + value + "</string>";
    }
};

TEST_F(SheetTest, ATrimmedFrameOfAScaledSheetKeepsItsPlace)
{
    // Scale 2 halves it all: a 30 by 20 piece of a 70 by 70 sprite, its centre moved by (10, -5).
    // From (100, 100) that gives a centre of (110, 95) and a corner at (95, 85).
    ASSERT_TRUE(
        load(entry("frame", "{{90,10},{60,40}}") + entry("sourceSize", "{140,140}") + entry("offset", "{20,-10}")));
    Sprite* sprite = add(Sprite::createWithSpriteFrameName("subject"));
    sprite->setPosition(100, 100);
    EXPECT_EQ(sprite->getContentSize(), Size(70, 70));
    render();
    EXPECT_EQ(inkBounds(), Rect(95, 85, 30, 20));
    EXPECT_EQ(pixel({100, 100}), kGreen);

    // The offset is mirrored too, so the piece is now centred on x 100 - 10 = 90.
    sprite->setFlippedX(true);
    render();
    EXPECT_EQ(inkBounds(), Rect(75, 85, 30, 20));

    sprite->removeFromParent();
    NineSliceSprite* panel = add(NineSliceSprite::createWithSpriteFrameName("subject"));
    panel->setAnchorPoint({});
    // The insets leave a middle of 70 - 68 = 2, which takes all the stretch. The piece spans x 30
    // to 60 and y 20 to 40 of the untrimmed 70, and its far edges keep their distance from the
    // right and the top: 170 - 10 = 160 and 270 - 30 = 240.
    panel->setInsets({34, 34, 34, 34});
    panel->setContentSize({170, 270});
    render();
    EXPECT_EQ(inkBounds(), Rect(30, 20, 130, 220));
}

TEST_F(SheetTest, AMalformedSheetAddsNothing)
{
    const std::string frame = entry("frame", "{{0,0},{8,8}}");
    const LogCapture log;
    EXPECT_FALSE(load(""));
    EXPECT_FALSE(load(entry("frame", "{{0,0},{8}}")));
    // 156 + 8 = 164 reaches past the page's 160.
    EXPECT_FALSE(load(entry("frame", "{{156,0},{8,8}}")));
    EXPECT_FALSE(load(frame + entry("sourceSize", "{0,0}")));
    EXPECT_FALSE(load(frame + "<key>rotated</key><true/>"));
    EXPECT_FALSE(load(frame + "<unclosed>"));
    EXPECT_FALSE(load(frame, "0"));
    EXPECT_FALSE(load(frame, "2", "absent.png"));
    EXPECT_EQ(log.count("art/sheet.plist"), 8);

    const int missing = getMissingAssetCount();
    // The valid frame must go down with its sheet. Of the two lookups, one counts as a missing
    // asset.
    EXPECT_EQ(SpriteFrameCache::getInstance().findSpriteFrame("good"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("good"), nullptr);
    EXPECT_EQ(getMissingAssetCount(), missing + 1);
    EXPECT_TRUE(load(frame));
}

TEST_F(SheetTest, ATruncatedPictureGivesNullAndALogLine)
{
    const Image picture = quartered(64);
    stbi_write_jpg(folder.path("whole.jpg").c_str(), 64, 64, 4, picture.pixels().data(), 90);
    writePicture("whole.png", picture);

    for (const char* name : {"whole.png", "whole.jpg"}) {
        // JPEG is lossy, hence the tolerance of 8.
        EXPECT_THAT(Image::load(name).value().at(48, 16), looksLike(kGreen, 8));
        const std::string file = folder.read(name);
        const std::string cut = std::string("cut ") + name; // a missing name is logged once
        // Stops 12 bytes short, the length of a PNG's closing chunk, since a file that lacks just
        // this still has all its pixels.
        for (size_t length = 0; length + 12 < file.size(); length += 7) {
            folder.write(cut, file.substr(0, length));
            const LogCapture log;
            ASSERT_EQ(TextureCache::getInstance().addImage(cut), nullptr) << name << " cut to " << length;
            ASSERT_EQ(log.count(cut), 1);
        }
    }
}

} // namespace
