#include "tests/vornCore/ui/UIStage.h"
#include "vornCore/component/editorData/EditorDataManager.h"
#include "vornCore/component/ui/box/UIButton.h"
#include "vornCore/component/ui/container/UIFlowLayoutPanel.h"
#include "vornCore/component/ui/container/UIShrinkGroup.h"
#include "vornCore/component/ui/toggle/UICheckBox.h"

using namespace cc;
using namespace engine;
using namespace test;

using ContainerTest = UIStage;

TEST_F(ContainerTest, AFlowPanelFillsRowsAndForgetsItemsThatLeave)
{
    show(R"("flow": {"type": "flow", "size": [100, 50], "spacing": [10, 10], "block": "top", "elements": {
        "a": {"size": [40, 20]}, "b": {"size": [40, 10]}, "c": {"size": [40, 20]}, "wide": {"size": [150, 20]}}})");
    auto& flow = element<UIFlowLayoutPanel>("flow");
    EXPECT_EQ(flow.getContentSize(), Size(100, 80));
    EXPECT_EQ(element("b").getHomePosition(), Vec2(20, 30));
    EXPECT_EQ(element("c").getPosition(), Vec2(-30, 0));
    EXPECT_EQ(element("wide").getPosition(), Vec2(25, -30));

    element("a").removeFromParent();
    step();
    flow.remove(7);
    flow.remove(0);
    EXPECT_EQ(element("c").getPosition(), Vec2(-30, 30));
    flow.removeAll();
    step();
    EXPECT_EQ(flow.getChildrenCount(), 0);
}

TEST_F(ContainerTest, AFlowPanelTakesItsElementsInTheirOrderWhateverTheirDepth)
{
    show(R"("flow": {"type": "flow", "size": [100, 50], "spacing": [10, 10], "elements": {
        "a": {"size": [40, 20], "z": 3}, "b": {"size": [40, 20], "z": 2}, "c": {"size": [40, 20], "z": 1}}})");
    EXPECT_EQ(element("a").getPosition(), Vec2(-30, 15));
    EXPECT_EQ(element("b").getPosition(), Vec2(20, 15));
    EXPECT_EQ(element("c").getPosition(), Vec2(-30, -15));
}

TEST_F(ContainerTest, AButtonMadeByCodeKeepsItsSizeInAFlowPanel)
{
    show(R"("flow": {"type": "flow", "size": [300, 100], "rows": "right"}, "tile": {"show": "tiles:0"})");
    UIButton* button = UIButton::create();
    button->initWith(ui.getAniFileNameByUIAniID(0), kRedTile, AniPlayState::Loop, TouchMode::OneByOne);
    button->setTouchEndCallback(note("click"));
    element<UIFlowLayoutPanel>("flow").pushBack(button);
    EXPECT_EQ(button->getContentSize(), Size(100, 100));
    tap(kCenter + Vec2(140, 40));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ContainerTest, AShrinkGroupFollowsItsLevelAndFoldsIntoItsCheckBox)
{
    EditorDataManager& data = EditorDataManager::getInstance();
    assets.source("scene/variables.json", R"({"variables": ["global"]})");
    show(
        R"("box": {"type": "checkBox", "show": "tiles:0", "checked": "tiles:1", "size": [100, 100], "at": [360, 100], "startChecked": true},
        "group": {"type": "shrinkGroup", "checkBox": "box", "spawnAt": "box", "levelVariable": 0,
                  "entries": ["a", 0, 1, "b", 1, 2, "c", 0, 3],
                  "elements": {"a": {"at": [-100, 0]}, "b": {"at": [0, 0]}, "c": {"at": [100, 0]}}})");
    ASSERT_TRUE(data.initSystemVariatesAndQuestVarWithFile("Scene/questvar.bin"));
    stepSeconds(0.5f);
    EXPECT_FALSE(element("b").isVisible());
    EXPECT_NEAR(element("c").getPositionX(), 0, 0.01);

    data.setSystemVariateValue(0, 1);
    step();
    EXPECT_NEAR(element("b").getPositionY(), 540, 60);
    stepSeconds(0.5f);
    EXPECT_NEAR(element("b").getPositionY(), 0, 0.01);
    EXPECT_NEAR(element("c").getPositionX(), 100, 0.01);

    element("a").removeFromParent();
    element<UIShrinkGroup>("group").removeSpecifyChildByName("b");
    step(3);
    tap({360, 1180});
    step(2);
    tap({360, 1180}); // refused while they move
    stepSeconds(0.5f);
    EXPECT_EQ(element("group").getChildrenCount(), 1);
    EXPECT_FALSE(element("c").isVisible());
    EXPECT_NEAR(element("c").getPositionY(), 540, 0.01);
    EXPECT_TRUE(element("c").getEnableUserTouch() && element("box").getEnableUserTouch());
}

TEST_F(ContainerTest, RelativeBoxesKeepToTheScreenOrTheirParent)
{
    setScreen({1000, 1280}, FitPolicy::FixedHeight);
    show(R"("corner": {"type": "relativeBox", "pin": "topRight", "size": [100, 60]},
        "panel": {"size": [400, 200], "at": [100, 640], "elements": {
            "right": {"type": "relativeBox", "pin": "bottomRight", "size": [40, 40]},
            "left": {"type": "relativeBox", "pin": "left", "size": [40, 40]}}})");
    EXPECT_EQ(element("corner").getWorldPosition(), Vec2(950, 1250));
    EXPECT_EQ(element("right").getWorldPosition(), Vec2(280, 560));
    EXPECT_EQ(element("left").getWorldPosition(), Vec2(20, 640)) << "kept on the screen";
}

TEST_F(ContainerTest, AClipBoxShowsItsElementsThroughTheStencil)
{
    show(
        R"("clip": {"type": "clip", "stencil": "ball.png", "size": [200, 200], "elements": {"tile": {"show": "tiles:0"}}},
        "hole": {"type": "clip", "stencil": "ball.png", "size": [100, 100], "at": [100, 100], "inverted": true, "color": "#00ff00"},
        "clear": {"type": "clip", "stencil": "ball.png", "size": [100, 100], "color": "#ff000000"})");
    step();
    render();
    EXPECT_THAT(pixel(kCenter + 15.f), looksLike(kRed));
    EXPECT_THAT(pixel(kCenter + 30.f), looksLike(kBlack));
    EXPECT_THAT(pixel({100, 1180}), looksLike(kBlack));
    EXPECT_THAT(pixel({140, 1180}), looksLike(kGreen));
    EXPECT_NO_THROW(element("tile"));
    EXPECT_THAT(colorLayersUnder(element("clip")), testing::IsEmpty());
    EXPECT_THAT(colorLayersUnder(element("clear")), testing::ElementsAre(Color4B(255, 0, 0, 0))) << "0 alone is none";
}
