/*
 * Compiles small art packs, written as markup in the tests, into a temporary folder, and compares
 * what the engine loads and draws from them with values worked out by hand. Compiling also points
 * the asset root at the output, so it has to come before any loading. It returns the compiler's
 * errors: the drawing tests want none, and the tests of mistakes want exactly one with a given
 * text.
 */
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/rig/SkeletonNode.h"
#include "engine/scene/drawn/Sprite.h"
#include "engine/text/Label.h"
#include "engine/tilemap/TmxMap.h"
#include "tests/support/TempFolder.h"
#include "tests/support/stage/GLStage.h"
#include "tools/assetc/Compilers.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Compiles one pack, and draws the result with the engine's own loaders.
struct ArtPack : test::GLStage {
    std::vector<std::string> compile(const std::string& markup, const std::string& settings = "{}")
    {
        return compileFile("<svg>\n" + markup + "</svg>", settings);
    }
    std::vector<std::string> compileFile(const std::string& svg, const std::string& settings = "{}")
    {
        // Each call overwrites the same two files, so a test can compile many cases in a loop.
        // Other files that a test wrote into the pack stay.
        folder.write("in/art/p/pack.json", settings);
        folder.write("in/art/p/a.svg", svg);
        FileUtils::setAssetRoot(folder.path("out"));
        return assetc::build(assetc::compilers(), {folder.path("in"), folder.path("out")}).errors;
    }

    void expectInk(const Rect& expected, float tolerance = 1)
    {
        // The bounds are read from what was drawn, so the stage has to be rendered first.
        render();
        const Rect ink = inkBounds();
        EXPECT_NEAR(ink.getMinX(), expected.getMinX(), tolerance);
        EXPECT_NEAR(ink.getMinY(), expected.getMinY(), tolerance);
        EXPECT_NEAR(ink.getMaxX(), expected.getMaxX(), tolerance);
        EXPECT_NEAR(ink.getMaxY(), expected.getMaxY(), tolerance);
    }

    test::TempFolder folder;
};

TEST_F(ArtPack, TrimmedFramesKeepTheirPlaceAndTilesShowNoSeams)
{
    ASSERT_THAT(compile(R"(
        <picture name="s/corner" box="0 0 70 50"><rect x="40" y="4" width="20" height="10" fill="red"/></picture>
        <picture name="s/tile" box="0 0 35 35"><rect width="35" height="35" fill="lime"/></picture>)",
                        R"({"sheets": {"s.plist": "s/"}})"),
                IsEmpty());
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("s.plist"));

    Sprite* corner = add(Sprite::createWithSpriteFrameName("s/corner"));
    EXPECT_EQ(corner->getContentSize(), Size(70, 50));
    corner->setPosition({135, 125});
    // The 70 by 50 box has its middle at (135, 125), so its left edge is at 100 and its top at
    // 150. The rect begins 40 to the right and 4 down, and so covers x 140 to 160 and y 136 to
    // 146. A frame that lost its trimmed margins would be centred on the ink instead.
    expectInk({{140, 136}, {20, 10}});

    // A tile is 35 * 0.73 = 25.55 wide, so the joints, near 313.1 and 338.6, fall between whole
    // pixels, where a seam would show. The samples from 295 to 359 stay inside the row, which
    // spans about 287.5 to 364.2.
    constexpr float kScale = 0.73F;
    for (int column = 0; column < 3; ++column) {
        Sprite* tile = add(Sprite::createWithSpriteFrameName("s/tile"));
        tile->setScale(kScale);
        tile->setPosition({300.3F + column * 35 * kScale, 300});
    }
    render();
    for (float x = 295; x < 360; ++x)
        ASSERT_THAT(pixel({x, 300}), test::looksLike(test::kGreen)) << x;
}

TEST_F(ArtPack, MapsStandTilesAndObjectsWhereTheSourceSays)
{
    ASSERT_THAT(compile(R"(
        <picture name="post" box="60 60"><rect x="-5" y="-20" width="10" height="20" fill="red"/></picture>
        <picture name="bush" box="60 60"><rect x="-9" y="-9" width="18" height="9" fill="lime"/></picture>
        <map file="maps/m.tmx" width="320" height="320" groups="things none">
          <ground>
            <curve through="20,300 160,200 300,300"><path d="{curve}" fill="none" stroke="#00f" stroke-width="20"/></curve>
          </ground>
          <tiles picture="post" at="100,104" scale="2"/><tiles picture="bush" at="100,100"/>
          <objects group="things" name="boat" animation="rock" at="30,40" lower="80"/>
        </map>)"),
                IsEmpty());
    const TmxMap* map = add(TmxMap::create("maps/m.tmx"));
    render();
    // The source counts y downwards and the stage upwards. The curve's middle point (160, 200) is
    // therefore at 320 - 200 = 120.
    EXPECT_THAT(pixel({160, 120}), test::looksLike(test::kBlue, 12));
    // Both pictures cover this point: the post spans y 216 to 256 and the bush 220 to 229. The
    // post stands at 104 in the source, lower than the bush at 100, so it hides the bush although
    // it is written first.
    EXPECT_THAT(pixel({100, 224}), test::looksLike(test::kRed)) << "the lower tile is in front";
    // At scale 2 the post is 20 wide and 40 high, from x 90 to 110 with its top at 256. This point
    // is inside only because of the scale, and the next one is just above the top.
    EXPECT_THAT(pixel({92, 253}), test::looksLike(test::kRed));
    EXPECT_THAT(pixel({92, 259}), test::looksLike(test::kBlack));

    const ValueMap& boat = *map->getObjectGroup("things")->getObject("boat");
    // The source y is 40 + 80 = 120 with the lowering, and 320 - 120 = 200.
    EXPECT_EQ(lookUp(boat, "y").asInt(), 200);
    EXPECT_EQ(lookUp(boat, "animation").asString(), "rock");
    EXPECT_THAT(map->getObjectGroup("none")->objects, IsEmpty());
}

TEST_F(ArtPack, SkeletonsMoveAsTheSourceDrawsThem)
{
    ASSERT_THAT(compile(R"(
        <picture name="arm" box="100 100"><rect y="-2" width="30" height="4" fill="white"/></picture>
        <skeleton name="k" box="0 -20 280 30">
          <bone name="root" y="10"><bone name="arm" picture="arm" color="#0000ff"/></bone>
          <animation name="drop" duration="2">
            <keys of="arm" delay="1" stretch="0.5" rotation="0:0 2:90:quadIn" y="0:0 2:20"/>
          </animation>
        </skeleton>)"),
                IsEmpty());
    const auto atlas = rig::Atlas::load("EFFECT/k.atlas");
    ASSERT_TRUE(atlas);
    auto* node = add(rig::SkeletonNode::create(rig::SkeletonData::load("EFFECT/k.json", *atlas)));
    node->setPosition({100, 100});
    node->setAnimation(0, "drop", false);

    node->advance(1);
    // The keys start after the delay of 1, so the arm is still unturned here. The root lies 10
    // below the node, at y 90, and the bar of height 4 spans 88 to 92. The white picture takes the
    // bone's blue.
    expectInk({{100, 88}, {30, 4}});
    EXPECT_THAT(pixel({115, 90}), test::looksLike(test::kBlue));
    node->advance(1);
    // Stretched by 0.5, the last key at 2 falls at 1 + 2 * 0.5 = 2. The arm has moved down by 20
    // to y 70 and turned to point downwards, so its 30 units reach y 40.
    expectInk({{98, 40}, {4, 30}});

    using namespace std::string_literals;
    // The s suffix keeps the literal's length, so its zero bytes are compared too. As a plain C
    // string it would end at the first of them.
    EXPECT_EQ(folder.read("out/ANIMATION/k.sp"), "\0\0\0\1\0\4drop\0\0\xff\xf6\x01\x18\0\x14\0\0\0\0\0\0\0\0"s);
}

TEST_F(ArtPack, ABitmapFontSetsTextAsTheSameLetteringDoes)
{
    ASSERT_THAT(compile(R"(
        <font file="fonts/f.fnt" size="40" spacing="4" characters="Ag é"><path d="{letters}" fill="white"/></font>
        <picture file="word.png" box="200 100">
          <lettering text="Ag é" size="40" spacing="4"><path d="{letters}" fill="white"/></lettering>
        </picture>)"),
                IsEmpty());
    Sprite* word = add(Sprite::create("word.png"));
    word->setPosition({300, 300});
    render();
    const Rect lettered = inkBounds();
    // Taken off the stage so that the next bounds hold the label's ink alone.
    word->removeFromParent();

    // The middle of the line is (40 - 10) / 2 = 15 above the baseline. Raising the label by that
    // much brings its baseline level with the lettering's.
    constexpr float kMiddleAboveBaseline = 15; // the typeface reaches 40 units up and 10 down
    add(Label::createWithBitmapFont("Ag é", "fonts/f.fnt"))->setPosition({300, 300 + kMiddleAboveBaseline});
    expectInk(lettered, 2);
}

TEST_F(ArtPack, MistakesNameTheirLineAndReason)
{
    const auto animated = [](const std::string& keys) {
        return R"(<skeleton name="k"><bone name="b"/><animation name="a" duration="1">)" + keys +
               "</animation></skeleton>";
    };
    // Each case holds one mistake. The url(#x) case needs the raw string delimiter x, because its
    // text contains the two characters that would end a plain raw string.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<picture name="a" box="9 9"/>)", "<picture>: name: \"a\" is in no sheet"},
        {R"(<picture file="a" box="9"/>)", "<picture>: box: must be"},
        {R"(<picture file="a" box="9 9"><cirlce/></picture>)", "<cirlce>: is neither"},
        {R"x(<picture file="a" box="9 9"><path fill="url(#x)"/></picture>)x", "<path>: fill: nothing has the id"},
        {R"(<picture file="{nobody}"/>)", "<picture>: file: {nobody}: \"nobody\" is neither"},
        {R"(<template id="t" a="?"/><t/>)", "<t>: a: is missing"},
        {R"(<template id="t"/><t b="1"/>)", "<t>: b: unknown attribute"},
        {R"(<template id="t"><t/></template><t/>)", "<t>: templates use each other without end"},
        {R"(<skeleton name="k"><bone name="b" picture="x"/></skeleton>)", "<bone>: picture: this pack has no \"x\""},
        {animated(R"(<keys of="c" x="1"/>)"), "<keys>: of: there is no bone \"c\""},
        {animated(R"(<keys of="b" alpha="1"/>)"), "<keys>: of: bone \"b\" has no picture"},
        {animated(R"(<keys of="b" x="0:0 2:1"/>)"), "<keys>: x: times must rise"},
        {animated(R"(<keys of="b" x="0:0 1:1:wobble"/>)"), "<keys>: x: there is no curve"},
        {animated(R"(<keys of="b b" x="1"/>)"), "<keys>: x: is keyed twice"},
    };
    // ElementsAre with one matcher also fails if a mistake sets off a second error.
    for (const auto& [markup, error] : cases)
        EXPECT_THAT(compile(markup), ElementsAre(HasSubstr("art/p/a.svg: line 2: " + error)));
}

TEST_F(ArtPack, PackSettingsAndClipNamesNameTheirFiles)
{
    EXPECT_THAT(compile(R"(<picture name="a" box="9 9"/>)", R"({"pixelsPerUnit": 1e9, "sheets": {"s.plist": ""}})"),
                ElementsAre(HasSubstr("art/p/pack.json: pixelsPerUnit: must be above 0 and at most 16")));
    const std::string clip = R"(<svg><clip name="c" box="9 9"><picture name="a" box="9 9"/>
        <action><step><show picture="a"/></step></action></clip></svg>)";
    // Both files now hold a clip "c". The error is expected at b.svg and points back to a.svg,
    // where the name came first.
    folder.write("in/art/p/b.svg", clip);
    EXPECT_THAT(
        compileFile(clip),
        ElementsAre(HasSubstr("art/p/b.svg: line 1: <clip>: name: \"c\" is also the clip of art/p/a.svg: line 1")));
}

TEST_F(ArtPack, AFileIsOneSvgElement)
{
    // These go through compileFile, since the <svg> element that compile adds would hide both
    // mistakes.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<picture name="a" box="9 9"><rect width="4" height="4"/></picture>)",
         "line 1: <picture>: a file of an art pack is one <svg> element, which holds the rest"},
        {"<svg/>\n<picture name=\"a\" box=\"9 9\"/>",
         "line 2: <picture>: stands beside <svg>, and a file has one root"},
    };
    for (const auto& [svg, error] : cases)
        EXPECT_THAT(compileFile(svg), ElementsAre(HasSubstr("art/p/a.svg: " + error)));
}

} // namespace
