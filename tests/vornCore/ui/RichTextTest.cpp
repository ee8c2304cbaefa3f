/*
 * Checks how markup becomes rows of labels and pictures, and how the control built around such a
 * text scrolls, opens links and takes in pictures that arrive late. The first tests format a bare
 * text through wrapped() and read its children back as strings or as points to tap. The later ones
 * mostly build the control from a form, move time on and look at pixels. Places in a form count
 * down from the top of the 1280 high screen, while taps and pixels count up from the bottom, so a
 * form's y of 200 is pixel row 1080.
 */
#include "vornCore/component/ui/richText/RichText.h"
#include "engine/io/Browser.h"
#include "engine/render/TextureCache.h"
#include "engine/widget/ListView.h"
#include "tests/vornCore/ui/UIStage.h"
#include "vornCore/component/ui/richText/UIRichTextSimple.h"

using namespace cc;
using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

class RichTextTest : public UIStage {
public:
    RichTextTest() { load(); }

    // The size has to be set before formatText(), because rows are broken against that width. The
    // font size among the defaults is overwritten with 20 whatever the caller passes, so the
    // widths used in the tests stay comparable. Each call adds another text at the centre and
    // leaves the earlier ones in the scene.
    RichText& wrapped(const std::string& xml, float width, ValueMap defaults = {})
    {
        defaults[rich::KEY_FONT_SIZE] = 20;
        RichText* text = add(RichText::create());
        text->initWithXML(xml, defaults);
        text->setContentSize({width, 400});
        text->setPosition(kCenter);
        text->ignoreContentAdaptWithSize(false);
        text->formatText();
        return *text;
    }

    // Pictures are passed over, and a run of text that was broken over rows gives one entry per
    // piece, in the order of the children.
    static std::vector<std::string> labelsOf(const RichText& text)
    {
        std::vector<std::string> labels;
        for (Node* child : text.getChildren())
            if (auto* label = dynamic_cast<Label*>(child))
                labels.push_back(label->getString());
        return labels;
    }

    // The index counts pictures as well as labels, so it can differ from a position in labelsOf().
    // The result is in world space, ready for tap() and drag().
    static Vec2 centerOf(const RichText& text, int child)
    {
        return text.convertToWorldSpace(text.getChildren().at(size_t(child))->getBoundingBox().getCenter());
    }
};

} // namespace

TEST_F(RichTextTest, RowsBreakBetweenWordsAndAlwaysEnd)
{
    // The space at which the row breaks ends up in neither label.
    EXPECT_THAT(labelsOf(wrapped("hello world", 80)), ElementsAre("hello", "world"));
    // A word wider than its row stays whole and takes a row of its own, though a leading bracket
    // may be parted from it.
    EXPECT_THAT(labelsOf(wrapped("unbreakable on", 50)), ElementsAre("unbreakable", "on"));
    EXPECT_THAT(labelsOf(wrapped("(unbreakable", 50)), ElementsAre("(", "unbreakable"));
    // With room for nothing, a row still takes one character, or the layout would not end. The
    // letter is two bytes in UTF-8 and must not be cut between them. A negative width breaks
    // nothing at all.
    EXPECT_THAT(labelsOf(wrapped("éé", 1)), ElementsAre("é", "é"));
    EXPECT_THAT(labelsOf(wrapped("ab", -5)), ElementsAre("ab"));
    EXPECT_THAT(labelsOf(wrapped("abc", 1, {{rich::KEY_WRAP_MODE, 1}})), ElementsAre("a", "b", "c"));
    // Wrap mode 1 breaks inside words. Two digits of size 20 fit into 30 and a third does not, so
    // five digits make rows of 2, 2 and 1.
    EXPECT_THAT(labelsOf(wrapped("00000", 30, {{rich::KEY_WRAP_MODE, 1}})), ElementsAre("00", "00", "0"));

    const RichText& mixed =
        wrapped(R"(a<img src="ball.png" height="60"/><br/>b)", 200, {{rich::KEY_VERTICAL_SPACE, 5}});
    EXPECT_EQ(mixed.getRowCount(), 2);
    // The vertical space of 5 also goes above the first row: 400 - 5 = 395. The given height
    // stretches the picture to 60 and leaves its width at 40, and the letter beside it is centred
    // on the picture.
    EXPECT_EQ(mixed.getChildren()[1]->getBoundingBox().getMaxY(), 395);
    EXPECT_EQ(mixed.getChildren()[1]->getBoundingBox().size, Size(40, 60));
    EXPECT_FLOAT_EQ(centerOf(mixed, 0).y, centerOf(mixed, 1).y);
}

TEST_F(RichTextTest, TagsNestAndEnd)
{
    // An unknown tag is dropped but its content stays. The small text is 0.8 of the surrounding
    // size: 20 * 0.8 = 16.
    const RichText& text = wrapped(R"(<small>a</small><odd>b</odd><a href="x">c</a><img src="../out/ball.png"/>)", 500);
    EXPECT_THAT(labelsOf(text), ElementsAre("a", "b", "c")) << "a path out of the asset folder gives no picture";
    EXPECT_FLOAT_EQ(static_cast<RichElementText*>(text.getElements()[0].get())->getStyle().fontSize, 16);
    // A wrong closing tag makes createWithXML() return null, whereas a text that already exists
    // keeps what was read before the error, so "c" is lost and "a" and "b" remain.
    EXPECT_EQ(RichText::createWithXML("a<b>b</i>"), nullptr);
    EXPECT_THAT(labelsOf(wrapped("a<b>b</i>c", 500)), ElementsAre("a", "b"));
}

TEST_F(RichTextTest, OnlyWebLinksThatShowOpenTheBrowser)
{
    setBrowser([this](const std::string& url) { return events.push_back(url), true; });
    RichText& text = wrapped(
        R"(<a href="https://example.org/a">one</a><a href="file:///etc/passwd">two</a><img src="ball.png"/>)", 500);
    // Child 0 is a web link, child 1 a link with another scheme and child 2 a picture without a
    // link, so one address is expected from three taps.
    for (const int child : {0, 1, 2})
        tap(centerOf(text, child));
    // A finger that goes down on the link and lifts elsewhere must not open it.
    drag(centerOf(text, 0), {0, 0});
    EXPECT_THAT(takeEvents(), ElementsAre("https://example.org/a"));

    text.setVisible(false);
    tap(centerOf(text, 0));
    EXPECT_THAT(takeEvents(), ElementsAre());
}

TEST_F(RichTextTest, TheControlCentresOrScrollsItsText)
{
    // The second box is centred on y 1280 - 200 = 1080 and 150 high, so it covers 1005 to 1155.
    // The probes at 1150 and 1010 lie just inside its edges, and the one at 1000 lies just below,
    // where clipped rows must leave the screen black.
    show(R"("one": {"type": "richText", "text": "<img src='white.png'/>", "size": [300, 300], "singleLine": true},
        "many": {"type": "richText", "size": [100, 150], "at": [100, 200], "scroll": true,
                 "text": "<img src='white.png'/><aniplayer name='tiles' action='0'/><aniplayer name='tiles' action='1'/>"})");
    render();
    EXPECT_THAT(pixel(kCenter + Vec2(-45, 45)), looksLike(kWhite));
    EXPECT_THAT(pixel(kCenter + Vec2(45, -45)), looksLike(kWhite));
    EXPECT_EQ(element<UIRichTextSimple>("many").getRenderElementsRowCount(), 3);
    EXPECT_THAT(pixel({100, 1150}), looksLike(kWhite));
    EXPECT_THAT(pixel({100, 1000}), looksLike(kBlack));

    // Dragging up by 250 brings the last rows into view, and the two seconds let the list come to
    // rest before the pixels are read.
    drag({100, 1020}, {100, 1270});
    stepSeconds(2);
    render();
    EXPECT_THAT(pixel({100, 1150}), looksLike(kRed));
    EXPECT_THAT(pixel({100, 1010}), looksLike(kGreen));
}

TEST_F(RichTextTest, AFetchedPictureLaysOutItsOwnControl)
{
    // Keeps the callback of each request by its address, so the test decides when and how a fetch
    // ends.
    std::map<std::string, std::function<void(Texture2D*)>> fetches;
    UIRichTextSimple::setImageFetcher([&](const std::string& url, auto done) { fetches[url] = done; });
    const auto control = [&](const std::string& url) {
        return add(UIRichTextSimple::create("<netImage url='" + url + "' default='ball.png'/>", Rect(0, 0, 300, 300),
                                            false, 2.f));
    };
    UIRichTextSimple* first = control("http://host/a");
    UIRichTextSimple* failing = control("http://host/b");
    // This control leaves the tree before its picture arrives, yet its callback is still called
    // below and has to cope with that. The file address in the next control must not reach the
    // fetcher, which leaves three requests.
    control("http://host/c")->removeFromParent();
    control("file:///etc/passwd");
    first->setPosition(kCenter);
    step();
    ASSERT_EQ(fetches.size(), 3u);

    // The map is emptied before the callbacks run, so a control that asked again while laying
    // itself out would not disturb the loop and would show up in the last check.
    const auto pending = std::exchange(fetches, {});
    for (const auto& [url, done] : pending)
        done(url.ends_with('b') ? nullptr : TextureCache::getInstance().addImage(Image(90, 70, kRed), url));
    // The height is the picture's 70 plus the spacing of 2. The failed fetch keeps the default
    // picture, 40 + 2 = 42, and the new size must not move the control.
    EXPECT_EQ(first->getRealSize(), Size(90, 72));
    EXPECT_EQ(first->getPosition(), kCenter);
    EXPECT_EQ(failing->getRealSize(), Size(40, 42));
    EXPECT_TRUE(fetches.empty());
}

TEST_F(RichTextTest, StylesReachTheLabels)
{
    show(R"("ground": {"color": "#406080", "colorFillsScreen": true},
        "text": {"type": "richText", "size": [600, 400], "at": [360, 260], "anchor": "topLeft", "lineSpacing": 8, "text":
            "<outline color='#803000' size='3'><big><font color='#ffe040'>Outlined</font></big></outline> <b>bold</b> <i>leaning</i> <u>under</u> <del>struck</del> <small>small</small> <shadow offsetWidth='3' offsetHeight='-3'>shadowed</shadow> <glow color='#f0f'>glowing</glow>, a picture <img src='bar.png' width='80'/> and <a href='https://example.org'>a link that runs over the end of its row</a>.<br/>An animation: <aniplayer name='tiles' action='1' scaleX='0.6' scaleY='0.6'/> &amp; more"},
        "back": {"color": "#00000060", "size": [400, 150], "at": [360, 600]},
        "long": {"type": "richText", "size": [400, 150], "at": [360, 600], "scroll": true, "text":
            "One: this text is longer than its box, so it scrolls under a finger. Two: it goes on for a few more rows, and then for a few more. Three: the end."},
        "line": {"type": "richText", "size": [400, 60], "at": [360, 760], "scroll": true, "singleLine": true, "text":
            "A single line that is much wider than its box scrolls sideways"})");
    // The single line lies at 1280 - 760 = 520, and dragging it 100 to the left must leave its
    // container at x -100.
    drag({500, 520}, {400, 520}, 150);
    drag({360, 640}, {360, 690}, 70);
    screenshot("ui-rich-text");
    EXPECT_NEAR(element<UIRichTextSimple>("line").getListView()->getInnerContainerPosition().x, -100, 1);

    const auto* first = static_cast<Label*>(element<UIRichTextSimple>("text").getRichText()->getChildren()[0].get());
    EXPECT_EQ(first->getFontSize(), 40);
    EXPECT_EQ(first->getTextColor(), Color4B(255, 224, 64, 255));
    EXPECT_EQ(first->getStyle().outline->color, Color4B(128, 48, 0, 255));
    // The box is 600 by 400 around (360, 1020), so its top left corner is (60, 1220). The first
    // row starts one line spacing of 8 below that.
    EXPECT_EQ(first->convertToWorldSpace({0, first->getContentSize().height}), Vec2(60, 1220 - 8));
}
