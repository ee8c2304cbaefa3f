/*
 * Drives progress bars, a slider and joysticks through compiled forms, with touches and single
 * frames, then checks both the reported values and the drawn pixels. Positions count from the
 * bottom left, and a control without a place sits at `kCenter`, so a 100 by 100 picture covers x
 * 310 to 410. Most expected numbers follow from that and from the sizes in the form.
 */
#include "tests/vornCore/ui/UIStage.h"
#include "vornCore/component/ui/input/ControlManager.h"
#include "vornCore/component/ui/value/UIJoyStickWithFourButton.h"
#include "vornCore/component/ui/value/UIProgressBar.h"
#include "vornCore/component/ui/value/UISlider.h"

using namespace cc;
using namespace engine;
using namespace test;
using enum TouchPhase;

using ValueControlTest = UIStage;

TEST_F(ValueControlTest, TheTrailingBarFollowsOverItsFrames)
{
    show(R"("bar": {"type": "progressBar", "image": "white.png", "percent": 80, "color": "#00ff00",
                    "trail": "white.png", "trailColor": "#ff0000"})");
    auto& bar = element<UIProgressBar>("bar");
    // The trail needs 30 frames for the way from 80 to 20, which is 2 a frame: 78 after one.
    bar.setPercent(20, false);
    step();
    EXPECT_FLOAT_EQ(bar.getTrackBar()->getPercent(), 78);
    bar.setPercent(1, 5, false); // the same, so the trail keeps its course
    step(14);
    // After 15 frames the trail is at 50. The bar ends at x 330 and the trail at 360, so the three
    // pixels fall on bar, trail and background.
    render();
    EXPECT_THAT(pixel({325, 640}), looksLike(kGreen));
    EXPECT_THAT(pixel({355, 640}), looksLike(kRed));
    EXPECT_THAT(pixel({365, 640}), looksLike(kBlack));
    step(15);
    EXPECT_EQ(bar.getTrackBar()->getPercent(), 20);

    // With `true` the trail doesn't take its 30 frames. It stops at 0, while the bar reports the
    // negative value as given.
    bar.setPercent(-5, true);
    step();
    EXPECT_EQ(bar.getPercent(), -5);
    EXPECT_EQ(bar.getTrackBar()->getPercent(), 0);
    // A maximum of 0 gives 0 percent instead of a division by zero.
    bar.setPercent(3, 0, false);
    EXPECT_EQ(bar.getPercent(), 0);
}

TEST_F(ValueControlTest, ABarMadeByCodeFadesWithItsControlAndCanBeCloned)
{
    load();
    UIProgressBar* bar = add(
        UIProgressBar::create("white.png", 10, 25.f, kGreen.rgb(), kRed.rgb(), UIProgressBar::Direction::BottomToTop));
    bar->setOpacity(0);
    bar->getBaseBar()->setPosition(kCenter);
    // The clone keeps the position set just before but hangs outside the faded control, so it
    // shows: the lowest 25 of 100 pixels, from y 590.
    add(bar->getBaseBar()->clone());
    render();
    EXPECT_EQ(inkBounds(), Rect(310, 590, 100, 25));
    EXPECT_THAT(pixel({360, 600}), looksLike(kGreen));
    EXPECT_EQ(bar->getTrackBar()->getBarSprite()->getDisplayedOpacity(), 0);
}

TEST_F(ValueControlTest, ADialSweepsEitherWay)
{
    assets.source("files/missing.png", "no picture that the game can read");
    show(R"("dial": {"type": "progressBar", "image": "white.png", "percent": 25, "radial": true},
            "bare": {"type": "progressBar", "radial": true, "trail": "missing.png", "trailFrames": 0})");
    // No picture, an unreadable trail and a trail time of 0 frames: this one has to get through an
    // update and leave no ink beside the dial's.
    element<UIProgressBar>("bare").setPercent(50, false);
    step();
    render();
    // A quarter of the dial is the upper right square, clockwise from the top; the other direction
    // fills the upper left one.
    EXPECT_EQ(inkBounds(), Rect(360, 640, 50, 50));
    element<UIProgressBar>("dial").setDirection(UIProgressBar::Direction::RightToLeft);
    render();
    EXPECT_EQ(inkBounds(), Rect(310, 640, 50, 50));
}

TEST_F(ValueControlTest, ASliderFollowsAFingerWhileItMay)
{
    show(R"("slider": {"type": "slider", "bar": "bar.png", "ball": "ball.png", "percent": 5, "maxPercent": 10})");
    Slider* slider = element<UISlider>("slider").getSlider();
    slider->addEventListener([&](Slider*) { events.push_back(std::to_string(slider->getPercent())); });
    // 18 above the middle misses the 20 high bar but hits the 40 high ball. The bar runs from x
    // 260 to 460, so the stops at 400, 440 and 480 give 7, 9 and 11, which is cut to 10. The touch
    // itself lands on 5, the present value, and reports nothing.
    drag(kCenter + Vec2(0, 18), kCenter + Vec2(120, 18), 3);
    EXPECT_THAT(takeEvents(), testing::ElementsAre("7", "9", "10"));
    render();
    EXPECT_THAT(pixel({470, 655}), looksLike(kBlue));

    element("slider").setEnableUserTouch(false);
    tap(kCenter);
    EXPECT_EQ(slider->getPercent(), 10);
}

TEST_F(ValueControlTest, AJoystickStaysOnItsCircleAndReportsToThePad)
{
    ControlManager& pad = ControlManager::getInstance();
    pad.initJoyControlCount(1);
    show(R"("stick": {"type": "joystick", "stick": "tiles:2", "size": [200, 200], "padStick": 0},
            "point": {"type": "joystick", "at": [0, 0]})");
    auto& stick = element<UIJoyStick>("stick");
    // 80 both ways is inside the 200 by 200 square but about 113 from the centre, outside the
    // circle of radius 100.
    touch(Began, kCenter + 80.f);
    EXPECT_FALSE(stick.isTouching());
    EXPECT_EQ(element<UIJoyStick>("point").getStrength(), 0);

    touch(Began, kCenter + Vec2(50, 0));
    // Strength grows with the square of the distance: half the radius gives 25, not 50. Degrees
    // run clockwise from the top.
    EXPECT_EQ(stick.getStrength(), 25);
    EXPECT_NEAR(stick.getDegree(), 90.05, 0.01);
    touch(Moved, kCenter + Vec2(-300, 7));
    step(20);
    // The pad gets whole degrees as x and strength as y. The finger is about 1.3 degrees above
    // straight left, hence 271, and far outside the circle, so strength stops at 100 and the stick
    // at x 260.
    EXPECT_EQ(pad.getJoyState(0, ControlManager::ControlState::Held).x, 271);
    EXPECT_EQ(pad.getJoyState(0, ControlManager::ControlState::Held).y, 100);
    render();
    EXPECT_NEAR(inkBounds().getMidX(), 260, 1);

    touch(Cancelled, kCenter);
    step();
    EXPECT_FALSE(pad.testJoyState(0, ControlManager::ControlState::Held));
    // A release is reported for one turn only.
    EXPECT_TRUE(pad.testJoyState(0, ControlManager::ControlState::Released));
    step();
    EXPECT_FALSE(pad.testJoyState(0, ControlManager::ControlState::Released));

    stick.InActive();
    touch(Began, kCenter);
    EXPECT_FALSE(stick.isTouching());
    stick.Active();
    touch(Began, kCenter);
    EXPECT_TRUE(stick.isTouching());
}

TEST_F(ValueControlTest, FourLampsLightBySectorAndStrength)
{
    show(R"("stick": {"type": "fourWayJoystick", "show": "tiles", "size": [200, 200], "rightStrength": 50})");
    // The lamps are up 0, right 1 and left 3, and -1 means none. The first two cases lie on either
    // side of straight up, where the angle wraps. To the right, 60 gives a strength of 36, short
    // of the 50 asked for, and 90 gives 81.
    const std::pair<Vec2, int> cases[] = {{{-10, 60}, 0}, {{10, 60}, 0}, {{60, 0}, -1}, {{90, 0}, 1}, {{-20, -5}, 3}};
    for (const auto& [offset, lit] : cases) {
        touch(Began, kCenter + offset);
        step();
        for (int direction = 0; direction < 4; ++direction)
            EXPECT_EQ(element<UIJoyStickWithFourButton>("stick").isDirectionOn(direction), direction == lit) << lit;
    }
}
