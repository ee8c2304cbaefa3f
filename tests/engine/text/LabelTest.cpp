/*
 * Checks labels by their measured size and by the pixels they draw. A tiny bitmap font with
 * square, plainly coloured glyphs gives layouts that can be worked out by hand, while the system
 * font serves the tests of outlines, styles, sharpness and the glyph atlas. countRendered draws a
 * new picture, and calls such as inkBounds and drawCalls then refer to the latest one, so their
 * order matters.
 */
#include "engine/scene/drawn/ColorLayer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/stage/AssetStage.h"

using namespace engine;
using namespace test;

namespace {

// At its own size of 10 units, a letter is 10 wide and 10 high, and a line 12 high.
const std::string kBlockFont = R"(info face="Block letters" size=20 scale=2
common lineHeight=24 base=20 pages=1
page id=0 file="block page.png"
char id=97 x=10 y=10 width=20 height=20 xoffset=0 yoffset=0 xadvance=20 page=0
char id=233 x=50 y=10 width=20 height=20 xoffset=0 yoffset=0 xadvance=20 page=0
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=20 page=0
kerning first=97 second=233 amount=-4
)";

class LabelTest : public AssetStage {
public:
    LabelTest()
    {
        // In this page of coloured quarters, the letter a lies in the red one and é in the green
        // one.
        writePicture("fonts/block page.png", quartered(80));
        folder.write("fonts/block.fnt", kBlockFont);
    }

    Label* place(Label* label, Vec2 position = {100, 100})
    {
        // With the anchor at zero, the position is the label's lower left corner, which the
        // expected rectangles build on.
        label->setAnchorPoint({});
        label->setPosition(position);
        return add(label);
    }
    Label* blockLabel(const std::string& text) { return place(Label::createWithBitmapFont(text, "fonts/block.fnt")); }

    // Counts exact matches, so blended pixels along a glyph's edge are left out.
    int countRendered(Color4B color) { return int(std::ranges::count(render().pixels(), color)); }
};

TEST_F(LabelTest, BitmapFontPlacesKernsAndScalesItsGlyphs)
{
    Label* label = blockLabel("aé?");
    // 10 for a, 10 for é and -4 / 2 = -2 of kerning make 18. The font has no question mark, so
    // that adds nothing.
    EXPECT_EQ(label->getContentSize(), Size(18, 12));
    label->setFontSize(50);
    render();
    // Size 50 is five times the font's own. The line is 60 high and the glyphs fill its upper 50,
    // so the ink starts at 110.
    EXPECT_EQ(inkBounds(), Rect(100, 110, 90, 50));
    EXPECT_EQ(pixel({120, 130}), kRed);
    EXPECT_EQ(pixel({170, 130}), kGreen);

    label->setOpacity(128);
    render();
    EXPECT_THAT(pixel({120, 130}), looksLike({128, 0, 0, 255}));
}

TEST_F(LabelTest, WrapsBetweenWordsAndInsideLongOnes)
{
    // A maximum width of 0 means no limit. A line may fill the width exactly, spaces at a break do
    // not count, an empty line still counts as a line, and a line takes at least one letter even
    // if that is too wide. Bytes that are not valid UTF-8 add nothing.
    const struct {
        const char* text;
        float maxWidth;
        int lines;
        float width;
    } cases[] = {
        {"", 0, 0, 0},          {"aa aaa", 0, 1, 60},  {"aa aaa", 60, 1, 60}, {"aa   aaa", 59, 2, 30},
        {"aaaaaaa", 30, 3, 30}, {"a\n\naa", 0, 3, 20}, {"aa", 1, 2, 10},      {"a\xff\xc3", 0, 1, 10},
    };
    for (const auto& c : cases) {
        Label* label = blockLabel(c.text);
        label->setMaxLineWidth(c.maxWidth);
        EXPECT_EQ(label->getLineCount(), c.lines) << c.text;
        EXPECT_EQ(label->getContentSize(), Size(c.width, 12 * c.lines)) << c.text;
    }
}

TEST_F(LabelTest, AlignsAndSpacesWithinItsBox)
{
    Label* label = blockLabel("aa\na");
    label->setDimensions({100, 100});
    label->setAdditionalKerning(4);
    label->setLineSpacing(6);
    render();
    // The extra kerning goes between letters: 10 + 4 + 10 = 24. Lines are 12 + 6 apart, so the ink
    // is 18 + 10 = 28 high and hangs from the top of the box at 200.
    EXPECT_EQ(inkBounds(), Rect(100, 172, 24, 28));

    label->setAlignment(TextHAlignment::Right, TextVAlignment::Bottom);
    render();
    // The text block ends at 100, but a line is 2 units higher than its glyphs and that space lies
    // below them, so the ink starts at 102.
    EXPECT_EQ(inkBounds(), Rect(176, 102, 24, 28));
    // Lies in the single letter of the second line, which shows that lines are aligned one by one.
    EXPECT_EQ(pixel({195, 105}), kRed);

    label->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
    render();
    // The block is 30 high and starts at 100 + (100 - 30) / 2 = 135, with the ink 2 above that.
    EXPECT_EQ(inkBounds(), Rect(138, 137, 24, 28));
}

TEST_F(LabelTest, OutlineSurroundsTheTextAndLabelsShareADrawCall)
{
    Label* label = place(Label::createWithSystemFont("H", 100));
    label->setTextColor(kGreen);
    const Size bareSize = label->getContentSize();
    const int body = countRendered(kGreen);
    const Rect bare = inkBounds();
    EXPECT_NEAR(bare.size.height, 70, 2);
    // Uniting the box with the ink must not enlarge it, so no ink lies outside the box.
    EXPECT_EQ(label->getBoundingBox().unitedWith(bare), label->getBoundingBox());

    label->enableOutline(kRed, 5);
    EXPECT_EQ(label->getContentSize(), Size(bareSize.toVec2() + 10.f));
    // The outline must grow outwards: the green body keeps its area to within a twentieth.
    EXPECT_NEAR(countRendered(kGreen), body, body / 20);
    EXPECT_NEAR(inkBounds().size.width, bare.size.width + 10, 1);
    EXPECT_EQ(pixel({inkBounds().getMinX() + 3, inkBounds().getMidY()}), kRed);

    place(Label::createWithSystemFont("Other", 30), {300, 300})->enableShadow(kBlue);
    render();
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(LabelTest, StaysSharpWhenTheWindowGrows)
{
    setScreen({180, 320});
    place(Label::createWithSystemFont("H", 40));
    // Draws once at the small size first, so that glyphs made for it exist before the surface
    // becomes eight times as wide.
    render();
    Director::getInstance().getView()->setSurfaceSize({1440, 2560});
    const auto pixels = render().pixels();
    const auto brighterThan = [&](int level) {
        return std::ranges::count_if(pixels, [=](Color4B color) { return color.r > level; });
    };
    // Pixels between the two levels are the blurred rim. Enlarging the small glyphs would widen
    // that rim, while newly made ones keep it thin.
    const auto solid = brighterThan(240), soft = brighterThan(15) - solid;
    EXPECT_LT(soft, solid / 2); // an edge of one pixel gives 0.3
}

TEST_F(LabelTest, KeepsItsGlyphsWhenTheAtlasFillsUp)
{
    place(Label::createWithSystemFont("Kept", 40));
    const int kept = countRendered(kWhite);
    Label* greedy = place(Label::createWithSystemFont("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 300), {100, 600});
    // With red and blue here, any white pixel still belongs to the first label.
    greedy->setTextColor(kRed);
    greedy->enableOutline(kBlue, 4);
    EXPECT_GT(countRendered(kRed), 10'000);
    // Shows that the glyphs no longer fit one batch, so the atlas was really put under pressure.
    EXPECT_GT(drawCalls(), 1);
    EXPECT_EQ(countRendered(kWhite), kept);
}

TEST_F(LabelTest, EveryStyleChangesThePicture)
{
    const std::pair<const char*, void (*)(Label&)> styles[] = {
        {"Bold", [](Label& label) { label.enableBold(); }},
        {"Italics", [](Label& label) { label.enableItalics(); }},
        {"Underline, jumpy", [](Label& label) { label.enableUnderline(); }},
        {"Strike-through", [](Label& label) { label.enableStrikethrough(); }},
        {"Glow",
         [](Label& label) {
             label.enableGlow({255, 220, 0, 255});
         }},
        {"Outline: AVATAR 80%",
         [](Label& label) {
             label.enableOutline({110, 40, 10, 255}, 5);
         }},
        {"Shadow",
         [](Label& label) {
             label.enableShadow(kBlack, {3, -3});
         }},
        {"Soft shadow",
         [](Label& label) {
             label.enableShadow(kBlack, {3, -3}, 6);
         }},
    };
    setScreen({360, 640});
    add(ColorLayer::create({70, 140, 200, 255}));
    float y = 1280;
    for (const auto& [name, apply] : styles) {
        // y drops before it is used, so the first label sits at 1180 and the eighth at 480, clear
        // of the paragraph at 200.
        Label* label = place(Label::createWithSystemFont(name, 56), {40, y -= 100});
        const Image plain = render();
        apply(*label);
        // Compares with the same label before its style was applied, so the style alone can
        // account for a difference.
        EXPECT_FALSE(std::ranges::equal(render().pixels(), plain.pixels())) << name;
    }
    Label* paragraph = place(Label::createWithSystemFont("Match three of a kind to clear them, or four to make a "
                                                         "striped one. Déjà vu? Together we'll try it!",
                                                         30),
                             {40, 200});
    paragraph->setMaxLineWidth(640);
    screenshot("label-styles");
}

TEST_F(LabelTest, ABadFontGivesNullAndALogLine)
{
    const std::string outline = folder.read(Label::kSystemFontFile);
    for (const std::string& content : {std::string(), outline.substr(0, 100), outline.substr(0, 2000), kBlockFont}) {
        folder.write("bad.ttf", content);
        const LogCapture log;
        EXPECT_EQ(Label::createWithOutlineFont("a", "bad.ttf", 20), nullptr);
        // Exactly one line for each failure, so the layers below must not report it as well.
        EXPECT_EQ(log.count("bad.ttf"), 1);
    }

    const auto changed = [](const std::string& from, const std::string& to) {
        // The text to replace has to occur in the font, since replace throws when find comes back
        // with npos. Only the first occurrence changes.
        return std::string(kBlockFont).replace(kBlockFont.find(from), from.size(), to);
    };
    // The first two cuts end in the common line and in the first char line. With x=70 a glyph
    // would reach 90 on a page 80 wide, and page=1 names a page the font does not have.
    for (const std::string& content :
         {kBlockFont.substr(0, 50), kBlockFont.substr(0, 140), changed("size=20", "size=0"), changed("x=50", "x=70"),
          changed("block page", "absent"), changed("page=0", "page=1"), changed("base=20", "base=nan"), outline}) {
        folder.write("fonts/bad.fnt", content);
        const LogCapture log;
        EXPECT_EQ(Label::createWithBitmapFont("a", "fonts/bad.fnt"), nullptr);
        EXPECT_EQ(log.count("fonts/bad.fnt"), 1);
    }

    Label* label = blockLabel("a");
    EXPECT_FALSE(label->setOutlineFont("bad.ttf"));
    // After the refused change the label keeps its earlier font, and with it its size.
    EXPECT_EQ(label->getContentSize(), Size(10, 12));
}

} // namespace
