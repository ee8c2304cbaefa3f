#include "tests/support/BinaryFixtures.h"
#include "tests/support/RecordingAudioDevice.h"
#include "tests/vornCore/ui/UIStage.h"
#include "vornCore/component/language/MultiLanguageManager.h"
#include "vornCore/component/ui/label/UILabelFNT.h"
#include "vornCore/component/ui/label/UILabelTTF.h"

using namespace cc;
using namespace engine;
using namespace test;
using testing::ElementsAre;

using LabelTest = UIStage;

TEST_F(LabelTest, TextKeepsToItsAnchorAndWrapsAtItsWidth)
{
    show(R"("text": {"type": "label", "text": "The quick brown fox jumps over the dog", "font": "fonts/default.ttf",
                     "size": [300, 400], "wrap": true, "anchor": "topLeft", "color": "#00ff00"})");
    render();
    EXPECT_NEAR(inkBounds().getMinX(), 210, 5);
    EXPECT_NEAR(inkBounds().getMaxY(), 840, 15);
    EXPECT_LE(inkBounds().size.width, 300);
    EXPECT_GT(inkBounds().size.height, 60);

    element<UILabelTTF>("text").setString(42);
    element("text").setAnchorType(UIBase::UIAnchorType::BottomRight);
    render();
    EXPECT_EQ(element<UILabelTTF>("text").getString(), "42");
    EXPECT_NEAR(inkBounds().getMaxX(), 510, 5);
    EXPECT_NEAR(inkBounds().getMinY(), 440, 15);
}

TEST_F(LabelTest, StylesReachTheLabel)
{
    assets.source("files/missing.ttf", "no font that the label can use");
    show(R"("ground": {"color": "#406080", "colorFillsScreen": true},
        "a": {"type": "label", "text": "Outlined", "fontSize": 72, "at": [360, 300], "color": "#ffe040",
              "outline": "#603000", "outlineSize": 5, "shadow": "#00000080", "shadowOffset": [3, -6]},
        "b": {"type": "label", "text": "Leaning, glowing", "fontSize": 56, "at": [360, 450], "italic": true,
              "glow": "#ff00ff", "underline": true, "strike": true, "kerning": 2.5, "font": "missing.ttf"},
        "c": {"type": "bitmapLabel", "text": "0123456789", "font": "digits.fnt", "fontSize": 64, "color": "#00ff0080",
              "strike": true, "lineSpacing": 4})");
    screenshot("ui-labels");
    const auto label = [&](const char* name) { return element<UILabelBase>(name).getBaseLabel(); };
    EXPECT_EQ(label("a")->getStyle().outline->width, 5);
    EXPECT_EQ(label("a")->getStyle().shadow->offset, Vec2(3, -6));
    EXPECT_EQ(label("b")->getStyle().glow, Color4B(255, 0, 255, 255));
    EXPECT_TRUE(label("b")->getStyle().underline && !label("b")->getStyle().strikethrough);
    EXPECT_EQ(label("b")->getFormat().letterSpacing, 2.5f);
    EXPECT_TRUE(label("c")->getStyle().strikethrough);
    EXPECT_EQ(label("c")->getOpacity(), 0x80);
    EXPECT_NEAR(label("c")->getContentSize().width, 320, 8);
}

TEST_F(LabelTest, TheLanguageChoosesTextFontAndSize)
{
    assets
        .source("files/languages.bin", bytes("0000 0000 0002 0002 'en' 0002 'de'"
                                             "00000000 00000001 0003 'Yes' 00000001 00000000 00000000"))
        .source("files/i18n/de/data.bin", bytes("00000000 00000001 00000001 0002 'Ja' 00000000 00000000"));
    const std::string system = R"({"type": "label", "text": "Yes", "font": "fonts/default.ttf", "systemFont": true, )";
    define("main", R"("sized": )" + system + R"("systemFontSizes": ["fr", 10, "de", 20]},
                      "sizeless": )" +
                       system + R"("systemFontSizes": ["fr", 10, "de"]},
                      "own": )" +
                       system + R"("systemFontSizes": ["de", 20], "ownFontLanguages": ["de"]})");
    load();
    MultiLanguageManager& languages = MultiLanguageManager::getInstance();
    ASSERT_TRUE(languages.initWithFile("languages.bin") && languages.changeLanguageByTag("de"));
    ui.runWithFormByName("main");
    for (const auto& [name, size] : {std::pair{"sized", 20}, {"sizeless", 32}, {"own", 32}}) {
        EXPECT_EQ(element<UILabelTTF>(name).getString(), "Ja");
        EXPECT_EQ(element<UILabelTTF>(name).getBaseLabel()->getFontSize(), size) << name;
    }
    languages.changeLanguageByTag("en");
}

TEST_F(LabelTest, NumbersRollWithTheirSound)
{
    const RecordingAudioDevice& audio = RecordingAudioDevice::install();
    show(R"("n": {"type": "bitmapLabel", "text": "10", "font": "digits.fnt", "rollFrames": 4,
                  "rollSound": "sounds/tick.mp3", "rollSoundEvery": 2})");
    auto& label = element<UILabelFNT>("n");
    const auto nextTexts = [&] {
        std::vector<std::string> texts;
        for (int i = 0; i < 5; ++i) {
            step();
            texts.push_back(label.getString());
        }
        return texts;
    };
    EXPECT_THAT(nextTexts(), testing::Each("10")) << "it starts idle";
    label.setString(10);
    EXPECT_THAT(nextTexts(), testing::Each("10"));
    EXPECT_EQ(audio.sounds.size(), 0u);

    label.setString(20);
    EXPECT_THAT(nextTexts(), ElementsAre("12", "15", "17", "20", "20"));
    EXPECT_EQ(audio.sounds.size(), 2u);
    label.setString(8, 0, [](int n) { return "0" + std::to_string(n); });
    EXPECT_THAT(nextTexts(), ElementsAre("06", "04", "02", "00", "00"));

    label.setString(99);
    label.reset(5);
    EXPECT_THAT(nextTexts(), testing::Each("5"));
}
