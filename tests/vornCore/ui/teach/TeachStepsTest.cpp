/*
 * Runs compiled guides over a live form and follows them by step index, touches and pixels.
 * `start` compiles the guide, shows the form, loads the guide data, registers the step types and
 * runs guide 0; `nextTurn` then advances one frame and tells which step is current, or -1 once the
 * guide is over. Since a finished step gives way on a later turn, tests act first and ask
 * `nextTurn` afterwards.
 */
#include "engine/core/Log.h"
#include "tests/vornCore/ui/UIStage.h"
#include "vornCore/component/ui/teach/TeachStep.h"

using namespace testing;
using namespace test;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// Forms and guides measure y from the top of the 1280 high screen, these points from the bottom:
// the button at 300 is at 980 here, and the drag's target, centred on 700, at 580.
const Vec2 kButton{360, 980}, kTarget{360, 580}, kElsewhere{60, 60};
// A dim of 128 over white leaves 255 - 128 = 127.
const engine::Color4B kDimmedWhite{127, 127, 127, 255};
const std::string kHold = R"({"type": "wait", "frames": 9999})";

/// Guides over a white screen with a red button.
struct Guide : UIStage {
    // `steps` is the inside of the JSON list. A failed assertion leaves only this method, not the
    // test that called it.
    void start(const std::string& steps)
    {
        assets.source("guides/a.json", R"({"steps": [)" + steps + "]}");
        show(R"("paper": {"color": "#ffffff", "colorFillsScreen": true},
                "button": {"type": "button", "show": "tiles:0", "at": [360, 300], "size": [100, 100]})");
        element("button").setTouchEndCallback(note("tapped"));
        ASSERT_TRUE(cc::TeachDataManager::getInstance().initWithFile("teachData.bin"));
        cc::registerUIDefaultTeachType();
        guides.runTeachByIndex(0);
    }
    // `more` follows a comma, so it can't be empty. Two holds come after the tap so that a step
    // too many would show as index 2.
    void startTap(const std::string& more)
    {
        start(R"({"type": "tap", "target": [310, 250, 100, 100], )" + more + "}, " + kHold + ", " + kHold);
    }
    void startDrag(const std::string& more)
    {
        start(R"({"type": "drag", "start": [310, 250, 100, 100], "target": [310, 650, 100, 100], )" + more + "}, " +
              kHold);
    }
    /// The step's index on the next turn.
    int nextTurn()
    {
        step();
        return guides.getCurrentStepIndex();
    }

    cc::TeachManager& guides = cc::TeachManager::getInstance();
};

TEST_F(Guide, TheRunnerCountsFramesAndEndsCleanly)
{
    guides.runTeachByIndex(0);
    EXPECT_FALSE(guides.isRunning());

    start(kHold + ", " + kHold);
    const auto noteFrames = [&](const char* what) {
        return [&, what](cc::UITeachLayerBase* layer, int, int step, auto...) {
            events.push_back(engine::format("%s %d at %d", what, step, layer->getStepFrames()));
        };
    };
    // This is the type of the wait steps. Step 0 has been entered by now, so the events start with
    // its updates and the first "enter" is that of step 1.
    guides.registerTeachSourceTypeCallBack(
        2, {.onUpdateCallBack_ = noteFrames("update"), .onEnter_ = noteFrames("enter")});
    guides.onTeachEnd = [&] { events.push_back("end"); };
    step(2);
    guides.runNextTeachData();
    step();

    cc::UITeachLayerBase& layer = *guides.getLayer();
    // A change applies only to a value that has been set: "absent" stays 0, "present" goes from 1
    // to 3.
    layer.changeDataValueByName("absent", 2);
    layer.setDataValueByName("present", 1);
    layer.changeDataValueByName("present", 2);
    EXPECT_EQ(layer.getDataValueByName("absent"), 0);
    EXPECT_EQ(layer.getDataValueByName("present"), 3);

    guides.runNextTeachData();
    // The call above has ended the guide, and one more must do no harm: "end" is noted once.
    guides.runNextTeachData();
    EXPECT_EQ(guides.getCurrentTeachIndex(), -1);
    EXPECT_EQ(guides.getCurrentStepIndex(), -1);
    // The layer stays in the tree until the next turn, so ending a guide doesn't delete it at
    // once.
    EXPECT_EQ(ui.getGuideLayer()->getChildrenCount(), 1);
    step();
    EXPECT_EQ(ui.getGuideLayer()->getChildrenCount(), 0);
    EXPECT_THAT(events, ElementsAre("update 0 at 0", "update 0 at 1", "enter 1 at 0", "update 1 at 0", "end"));
}

TEST_F(Guide, ListsScrollAgainWhenItIsCutShort)
{
    start(kHold + ", " + kHold);
    ui.setIgnoreScrollCheck(true);
    guides.setTeachEnd();
    EXPECT_FALSE(ui.isIgnoreScrollCheck());
}

TEST_F(Guide, EndsWithItsScene)
{
    start(kHold + ", " + kHold);
    // Setting the screen up again ends the guide even at the same size, and a late call for the
    // next step must not revive it.
    setScreen(kDesignSize);
    EXPECT_EQ(nextTurn(), -1);
    guides.runNextTeachData();
    EXPECT_EQ(nextTurn(), -1);
}

TEST_F(Guide, HoleTipAndPointerRunTheirOwnEnterActions)
{
    using enum cc::TeachStep::Tag;
    // Three actions with different results, so a mix-up would show: the hole moves by 100, the
    // pointer by -1000, and the tip fades to 100. The hole is in the layer's stencil, the others
    // in the layer itself.
    startTap(R"("dim": 128, "hole": {"image": "ball.png", "enter": "slideIn"},
                "pointer": {"show": "tiles:1", "enter": "slideOut"}, "tip": {"text": "Tap", "enter": "dim"})");
    stepSeconds(0.2f);
    const cc::UITeachLayerBase& layer = *guides.getLayer();
    EXPECT_NEAR(layer.getStencil().getChildByTag(kHoleTag)->getPositionX(), kButton.x + 100, 0.01);
    EXPECT_NEAR(layer.getChildByTag(kAnimationTag)->getPositionX(), kButton.x - 1000, 0.01);
    EXPECT_EQ(layer.getChildByTag(kTipTag)->getOpacity(), 100);
}

TEST_F(Guide, ATapStepShowsItsTargetAndWaitsForATapOnIt)
{
    startTap(R"("dim": 128, "hole": {"image": "ball.png"}, "leastFrames": 70,
                "pointer": {"show": "tiles:1", "offset": [120, 40], "exit": "dim"},
                "tip": {"text": "<font size='36'>Tap the red square to go on with the guide</font>",
                        "area": [160, 500, 400, 200], "bubble": "ball.png", "margin": [30, 20]})");
    screenshot("guide-tap");
    EXPECT_THAT(pixel(kButton), looksLike(kRed));
    // The 40 by 40 hole picture is stretched over the 100 by 100 target, so 55 from its centre is
    // just outside and dimmed.
    EXPECT_THAT(pixel(kButton - Vec2(55, 0)), looksLike(kDimmedWhite));
    // The pointer's offset of 40 goes down, which puts its tile at y 890 to 990. With an upward
    // offset, 900 would miss it.
    EXPECT_THAT(pixel(kButton + Vec2(120, -80)), looksLike(kGreen));
    EXPECT_THAT(pixel({360, 680 + 55}), looksLike(kBlue));

    // Frame 61 is enough for a step without "leastFrames", so this tap shows that the 70 is
    // respected.
    step(61);
    tap(kButton);
    EXPECT_EQ(nextTurn(), 0) << "too early";
    step(10);
    // A tap has to begin and end on the target; each of these drags has one end elsewhere.
    drag(kElsewhere, kButton);
    drag(kButton, kElsewhere);
    EXPECT_EQ(nextTurn(), 0);

    touch(TouchPhase::Began, kButton, 1);
    touch(TouchPhase::Began, kButton, 2);
    touch(TouchPhase::Ended, kButton, 1);
    touch(TouchPhase::Ended, kButton, 2);
    EXPECT_EQ(nextTurn(), 1) << "two fingers are one step";
    EXPECT_THAT(events, IsEmpty());
    step(10);
    // The pointer has left after its exit action, and so have the tip and the hole. The dimming
    // stays for the next step, now over the button too.
    EXPECT_EQ(guides.getLayer()->getChildrenCount(), 1);
    render();
    EXPECT_THAT(pixel(kButton), looksLike({127, 0, 0, 255}));
}

TEST_F(Guide, ATapPassesThroughFromFrame61)
{
    startTap(R"("passThrough": true)");
    // At frame 60 the tap is swallowed and doesn't count. `nextTurn` brings frame 61, from which
    // the same tap reaches the button and completes the step.
    step(60);
    tap(kButton);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(nextTurn(), 0);
    tap(kButton);
    EXPECT_THAT(events, ElementsAre("tapped"));
    EXPECT_EQ(nextTurn(), 1);
}

TEST_F(Guide, ATapStepCompletesByItself)
{
    startTap(R"("autoFrame": 90)");
    step(90);
    EXPECT_EQ(nextTurn(), 0);
    EXPECT_EQ(nextTurn(), 1);
    // Without "passThrough" the step completes but the button isn't tapped.
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Guide, ATapStepTapsByItselfOnAScreenOfAnotherSize)
{
    setScreen({333, 592});
    startTap(R"("autoFrame": 90, "passThrough": true)");
    // With "passThrough" the guide taps the button itself, so its touch has to land there on the
    // smaller screen too.
    step(93);
    EXPECT_EQ(nextTurn(), 1);
    EXPECT_THAT(events, ElementsAre("tapped"));
}

TEST_F(Guide, ADragStepShowsTheWayAndEndsOnTheTarget)
{
    startDrag(R"("dim": 128, "hole": {"image": "ball.png"}, "targetHole": {"image": "ball.png"}, "leastFrames": 40,
                 "pointer": {"show": "tiles:1", "seconds": 1},
                 "tip": {"text": "<font size='36'>Drag it down</font>", "area": [160, 900, 400, 100],
                         "bubble": "ball.png", "margin": [30, 20]})");
    drag(kButton, kTarget);
    step(24);
    EXPECT_EQ(nextTurn(), 0) << "too early";
    screenshot("guide-drag");
    EXPECT_THAT(pixel(kButton), looksLike(kRed));
    // The pointer takes a second from start to target and is about halfway by now.
    EXPECT_THAT(pixel((kButton + kTarget) / 2.f), looksLike(kGreen));
    EXPECT_THAT(pixel(kTarget), looksLike(kWhite));
    EXPECT_THAT(pixel({360, 330 + 35}), looksLike(kBlue));

    step(10);
    // No release: reaching the target is enough unless "onlyOnRelease" is set.
    touch(TouchPhase::Began, kButton);
    touch(TouchPhase::Moved, kTarget);
    EXPECT_EQ(nextTurn(), 1);
    EXPECT_EQ(guides.getLayer()->getStencil().getChildrenCount(), 0);
}

TEST_F(Guide, AStrictDragMustKeepToItsAreasUntilItsRelease)
{
    startDrag(R"("strict": true, "onlyOnRelease": true)");
    drag(kElsewhere, kTarget);
    // The areas end at y 930 and begin at 630, and the drag's points in between break the strict
    // rule. The single move below jumps from one area to the other.
    drag(kButton, kTarget); // crosses the gap
    EXPECT_EQ(nextTurn(), 0);
    touch(TouchPhase::Began, kButton);
    touch(TouchPhase::Moved, kTarget);
    EXPECT_EQ(nextTurn(), 0);
    touch(TouchPhase::Ended, kTarget);
    EXPECT_EQ(nextTurn(), 1);
}

TEST_F(Guide, DimmingStepsRunTheirActionsInTurnAndSwallowTouches)
{
    start(R"({"type": "dimAction", "run": "dim"}, {"type": "createDim", "run": "dim"},
             {"type": "wait", "frames": 20, "exit": "undim"}, {"type": "dimAction", "run": "dim"})");
    // A "dimAction" without a dim layer is passed over at once, so the guide already stands at
    // "createDim".
    EXPECT_EQ(guides.getCurrentStepIndex(), 1) << "there was nothing to dim";
    step(15);
    tap(kButton);
    EXPECT_EQ(nextTurn(), 2);
    screenshot("guide-dim");
    // "dim" fades to 100, and 255 - 100 = 155. The tap before it was swallowed.
    EXPECT_THAT(pixel(kElsewhere), looksLike({155, 155, 155, 255}));

    // Waits for step 2 to end, at most 30 turns, so that a hanging guide fails the test instead of
    // blocking it. "undim" fades the dim layer to 255, which makes the screen black, not clear.
    for (int frames = 0; frames < 30 && nextTurn() == 2; ++frames) {
    }
    render();
    EXPECT_THAT(pixel(kElsewhere), looksLike(kBlack, 30));
    step(10);
    EXPECT_EQ(nextTurn(), -1);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Guide, NeitherUnknownActionsNorWaitsOfNoFramesHangIt)
{
    // An unknown action name would be refused by the compiler, but a number gets through to the
    // running guide. Each 999 counts as one missing asset, and its step ends without waiting for
    // an action.
    start(R"({"type": "createDim", "run": 999}, {"type": "dimAction", "run": 999},
             {"type": "wait", "exit": 999}, {"type": "wait"}, {"type": "wait", "frames": -5})");
    EXPECT_EQ(nextTurn(), 3);
    EXPECT_EQ(nextTurn(), 4);
    EXPECT_EQ(nextTurn(), -1) << "a negative wait ends at once";
    EXPECT_EQ(engine::getMissingAssetCount(), 3);
    // With the guide over, nothing is left to swallow the touch.
    tap(kButton);
    EXPECT_THAT(events, ElementsAre("tapped"));
}

} // namespace
