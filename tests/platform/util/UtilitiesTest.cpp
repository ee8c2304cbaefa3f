/*
 * Tests small helpers that have little to do with each other: a digest, a random generator, a JSON
 * converter, conversions of position and colour, and a button built from a layout file. The first
 * three need no stage. The last two run on a GLStage, where the button is also drawn and tapped so
 * that its clipping can be measured in pixels.
 */
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "platform/util/CsbButton.h"
#include "platform/util/JSONConverter.h"
#include "platform/util/MD5.h"
#include "platform/util/PositionConvert.h"
#include "platform/util/QURandomObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/stage/GLStage.h"

#include <climits>

using namespace engine;
using namespace test;

namespace {

TEST(MD5, MeetsTheSuiteOfRfc1321)
{
    // Makes 80 characters, more than one 64-byte block of MD5.
    std::string digits;
    for (int i = 0; i < 8; ++i)
        digits += "1234567890";
    const std::pair<std::string, const char*> suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {digits, "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : suite)
        EXPECT_EQ(MD5(text).hexdigest(), digest);

    // "a" and "bc" make "abc", the third text of the suite. The digest is empty until finalize(),
    // and a second finalize() must not change it.
    MD5 pieces;
    pieces.update("a", 1);
    pieces.update("bc", 2);
    EXPECT_EQ(pieces.hexdigest(), "");
    EXPECT_EQ(pieces.finalize().finalize().hexdigest(), suite[2].second);
}

TEST(QURandomObject, RepeatsFromItsSeed)
{
    QURandomObject random;
    EXPECT_EQ(random.rand(), 38);
    random.randSeed(0);
    // The bounds may come in either order. From 3 to 9 there are 7 values, and 38 % 7 is 3, so the
    // result is 6.
    EXPECT_EQ(random.rand(9, 3), 3 + 38 % 7);
    random.randSeed(0);
    // This range has 2^32 values, a count that overflows 32 bits; the result must still lie 38
    // above the lower end.
    EXPECT_EQ(random.rand(INT_MIN, INT_MAX), INT_MIN + 38);
}

TEST(JSONConverter, KeepsOrderAndNestingAndTurnsBooleansIntoNumbers)
{
    const LogCapture log;
    const JSONConverter& converter = *JSONConverter::sharedConverter();
    Dictionary* read = converter.dictionaryFrom(R"({"z": [1.5, true, null], "a": {"text": "x\n"}})");
    ASSERT_TRUE(read);
    // A node has no JSON form, so the converter logs it and leaves its key out of the text.
    read->set("unknown", Node::create());
    EXPECT_EQ(converter.strFrom(read), R"({"z":[1.5,1,null],"a":{"text":"x\n"}})");
    EXPECT_TRUE(log.contains("not recognised"));
    for (const char* text : {"[1]", "{", static_cast<const char*>(nullptr)})
        EXPECT_FALSE(converter.dictionaryFrom(text));
}

using UtilityNodes = GLStage;

TEST_F(UtilityNodes, PositionsConvertToFramePixels)
{
    setScreen({360, 640});
    Node* parent = add(Node::create());
    parent->setPosition(100, 1000);
    parent->setScale(2);
    Node* node = Node::create();
    node->setContentSize({40, 20});
    node->setPosition(50, 30);
    parent->addChild(node);
    // The point is the node's top left corner: (50 - 20, 30 + 10) is (30, 40), and the parent's
    // scale and position make it (160, 1080).
    EXPECT_EQ(PositionConvert::convertToParent(parent, node), Vec2(160, 1080));
    // The screen is half the design size of 720 by 1280 and y counts down from the top: 160 / 2 is
    // 80 and (1280 - 1080) / 2 is 100. The doubled size is halved again.
    EXPECT_EQ(PositionConvert::convertToUI(parent, node), Rect(80, 100, 40, 20));
    // The colour comes back with an opaque alpha in its top byte.
    EXPECT_EQ(uint32_t(PositionConvert::rgb2int(Color4B(PositionConvert::int2rgb(0x12ab3c)))), 0xff12ab3c);
}

TEST_F(UtilityNodes, ACsbButtonLoopsInsideItsClipAndReportsClicks)
{
    const TempFolder folder;
    FileUtils::setWritablePath(folder.path());
    folder.write("ad/index.csb", R"(<nodes duration="1"><node name="rootNode" width="50" height="50" custom="sale">
        <node image="dot.png" y="25"><key time="0" x="25"/><key time="1" x="75"/></node></node></nodes>)");
    folder.write("rootless/index.csb", "<nodes><node/></nodes>");
    Image(10, 10, kRed).savePng(folder.path("ad/dot.png"));
    // The folder has no such picture, so the frame is put into the cache by hand.
    SpriteFrameCache::getInstance().addSpriteFrame(
        SpriteFrame::create(TextureCache::getInstance().getWhiteTexture(), {0, 0, 2, 2}), "images/plist/UI/empty.png");
    EXPECT_FALSE(CsbButton::createWithCsb("absent", {100, 100}));
    // This layout exists but has no node named "rootNode".
    EXPECT_FALSE(CsbButton::createWithCsb("rootless", {100, 100}));

    CsbButton* button = add(CsbButton::createWithCsb("ad", {100, 100}));
    ASSERT_TRUE(button);
    button->setPosition(300, 300);
    std::string clicks;
    button->setCallback([&](const std::string& text) { clicks += text; });
    step(90);
    render();
    // The 50-unit root is scaled to 100 and covers 250 to 350. Halfway through a pass the dot's x
    // is 50, drawn at 350, so its 20 pixels would span 340 to 360 and the clip leaves 10.
    EXPECT_EQ(inkBounds(), Rect(340, 290, 10, 20));
    tap({255, 345});
    // Left of the edge at 250, so this tap adds nothing; the first one reports the root's custom
    // text.
    tap({245, 345});
    EXPECT_EQ(clicks, "sale");
    FileUtils::setWritablePath("");
}

} // namespace
