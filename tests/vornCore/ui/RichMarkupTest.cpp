#include "vornCore/component/ui/richText/MyXMLVisitor.h"

#include <gmock/gmock.h>

using namespace cc;
using engine::Color3B;
using engine::RefPtr;
using engine::ValueMap;

namespace {

struct RichMarkup : testing::Test {
    RichMarkup() { defaults.setDefaults({{rich::KEY_FONT_SIZE, 20}}); }
    ~RichMarkup() override { engine::drainReleasePool(); }

    bool read(const std::string& markup)
    {
        elements.clear();
        return MyXMLVisitor::read(markup, defaults, [&](RichElement& element) { elements.emplace_back(&element); });
    }
    const RichElementText& run(size_t index) const
    {
        EXPECT_TRUE(elements.at(index)->equalType(RichElement::Type::Text));
        return static_cast<const RichElementText&>(*elements.at(index));
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> texts;
        for (const RefPtr<RichElement>& element : elements)
            texts.push_back(element->equalType(RichElement::Type::Text)
                                ? static_cast<const RichElementText&>(*element).getText()
                                : "(other)");
        return texts;
    }

    RichTextDefaults defaults;
    std::vector<RefPtr<RichElement>> elements;
};

TEST_F(RichMarkup, TagsNestAndEnd)
{
    defaults.setDefaults({{rich::KEY_ANCHOR_TEXT_LINE, rich::VALUE_TEXT_LINE_UNDER}});
    EXPECT_TRUE(read(R"(<small><small><b><font color="#abc">a</font></b></small></small><font><font/></font>)"
                     R"(<odd>b</odd><a href="x">c</a><img src="../out/ball.png"/>)"));
    ASSERT_EQ(elements.size(), 3u) << "a path out of the asset folder gives no picture";
    EXPECT_FLOAT_EQ(run(0).getStyle().fontSize, 12.8f);
    EXPECT_EQ(run(0).getColor(), Color3B(170, 187, 204));
    EXPECT_EQ(run(0).getStyle().flags, RichTextStyle::kBold);
    EXPECT_EQ(run(1).getStyle().fontSize, 20);
    EXPECT_EQ(run(1).getStyle().flags, 0u);
    EXPECT_EQ(run(2).getStyle().flags, RichTextStyle::kUrl | RichTextStyle::kUnderline);
    EXPECT_EQ(run(2).getStyle().url, "x");
    EXPECT_EQ(run(2).getColor(), Color3B(0, 0, 255));

    EXPECT_EQ(RichTextDefaults::color3BWithString("#10203040"), Color3B(16, 32, 48));
    EXPECT_EQ(RichTextDefaults::color3BWithString("#12345"), Color3B::white());
}

TEST_F(RichMarkup, EffectsPicturesAndBreaksTakeTheirAttributesAndTheLinkAroundThem)
{
    defaults.setAnchorTextGlow(true, Color3B(1, 2, 3));
    EXPECT_TRUE(read(R"(<outline color="#102030" size="3">o</outline>)"
                     R"(<shadow color="#fff" offsetWidth="4" offsetHeight="-5" blurRadius="2">s</shadow>)"
                     R"(<a href="https://example.org"><font color="#f00"><img src="p.png" width="7" height="8"/>)"
                     R"(<br/>g</font></a><i><u><del>t</del></u></i>)"));
    ASSERT_EQ(elements.size(), 6u);
    EXPECT_EQ(run(0).getStyle().flags, RichTextStyle::kOutline);
    EXPECT_EQ(run(0).getStyle().outlineColor, Color3B(16, 32, 48));
    EXPECT_EQ(run(0).getStyle().outlineSize, 3);
    EXPECT_EQ(run(1).getStyle().flags, RichTextStyle::kShadow);
    EXPECT_EQ(run(1).getStyle().shadowColor, Color3B::white());
    EXPECT_EQ(run(1).getStyle().shadowOffset, engine::Size(4, -5));
    EXPECT_EQ(run(1).getStyle().shadowBlurRadius, 2);

    const auto& image = static_cast<const RichElementImage&>(*elements[2]);
    ASSERT_TRUE(image.equalType(RichElement::Type::Image));
    EXPECT_EQ(image.getFilePath(), "p.png");
    EXPECT_EQ(image.getWidth(), 7);
    EXPECT_EQ(image.getHeight(), 8);
    EXPECT_EQ(image.getUrl(), "https://example.org");
    EXPECT_EQ(image.getColor(), Color3B(255, 0, 0));
    EXPECT_TRUE(elements[3]->equalType(RichElement::Type::NewLine));
    EXPECT_EQ(elements[3]->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(run(4).getStyle().flags, RichTextStyle::kUrl | RichTextStyle::kGlow);
    EXPECT_EQ(run(4).getStyle().glowColor, Color3B(1, 2, 3));
    EXPECT_EQ(run(5).getStyle().flags,
              RichTextStyle::kItalics | RichTextStyle::kUnderline | RichTextStyle::kStrikethrough);
}

TEST_F(RichMarkup, AddedTagsAndMalformedMarkup)
{
    MyXMLVisitor::getTags()["star"] = {
        true, [](const ValueMap&) {
            return RichTagResult{{{rich::KEY_TEXT_BOLD, true}}, RichElementText::create(0, {}, 255, "*", {})};
        }};
    MyXMLVisitor::getTags()["b"] = {};
    EXPECT_TRUE(read("<star>é</star>x<b>y</b>"));
    MyXMLVisitor::getTags().erase("star");
    EXPECT_THAT(texts(), testing::ElementsAre("*", "é", "x", "y"));
    EXPECT_EQ(run(1).getStyle().flags, RichTextStyle::kBold);
    EXPECT_EQ(run(2).getStyle().flags, 0u);
    EXPECT_EQ(run(3).getStyle().flags, RichTextStyle::kBold) << "the standard tags come back";

    EXPECT_FALSE(read("a<b>b</i>c"));
    EXPECT_THAT(texts(), testing::ElementsAre("a", "b"));
    EXPECT_FALSE(read("<a href='x'>unclosed"));
    EXPECT_THAT(texts(), testing::ElementsAre("unclosed"));
}

} // namespace
