/*
 * Drives a scroll view and a loading bar with simulated touches and time, and checks where they
 * end up and what they draw. The scroll tests share a view whose container y runs from -2000,
 * showing the top of the content, to 0, showing the bottom. A listener appends each reported
 * container position to a list, so tests can check the path as well as the end. Touch helpers move
 * the content with the finger, and stepping the clock lets flings, springs and timed scrolls run.
 */
#include "engine/widget/LoadingBar.h"
#include "engine/widget/ScrollView.h"
#include "tests/support/stage/AssetStage.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

/// A view of 400 by 400 at the origin, on content that is 2400 high.
class ScrollViewTest : public GLStage {
public:
    ScrollViewTest()
    {
        view->setContentSize({400, 400});
        view->setInnerContainerSize({400, 2400});
        view->addEventListener([this](ScrollView*, ScrollView::EventType event) {
            if (event == ScrollView::EventType::ContainerMoved)
                moves.push_back(y());
        });
    }

    float y() const { return view->getInnerContainerPosition().y; }

    ScrollView* view = add(ScrollView::create());
    std::vector<float> moves;
};

using LoadingBarTest = AssetStage;

} // namespace

TEST_F(ScrollViewTest, JumpsByPercentAndReportsOnlyRealMoves)
{
    EXPECT_EQ(y(), -2000) << "the top stays in place";
    view->jumpToTop();
    // 75 percent of the way from -2000 to 0 is -500. The repeat, the percentage beyond 100, which
    // stops at 0, the jump to the bottom and the sideways drag add no further moves.
    view->jumpToPercentVertical(75);
    view->jumpToPercentVertical(75);
    view->jumpToPercentVertical(300);
    view->jumpToBottom();
    drag({200, 200}, {300, 200});
    stepSeconds(1);
    EXPECT_THAT(moves, ElementsAre(-500, 0));
}

TEST_F(ScrollViewTest, ScrollsTakeTheirTime)
{
    view->scrollToBottom(1, false);
    stepSeconds(0.5f);
    EXPECT_NEAR(y(), -1000, 1);
    view->scrollToPercentVertical(100, 1, true);
    stepSeconds(0.5f);
    // The eased scroll starts near -1000 and has covered all but (1/2)^5 of the way at half time,
    // which leaves about -31.
    EXPECT_NEAR(y(), -1000 / 32.0, 1);
    stepSeconds(0.6f);
    EXPECT_EQ(y(), 0);
    EXPECT_FALSE(view->isAutoScrolling());

    // Even a scroll of no duration takes effect in a step.
    view->scrollToTop(0, true);
    step();
    EXPECT_EQ(y(), -2000);
}

TEST_F(ScrollViewTest, AFlingCoastsOnUnlessTheFingerRestedOrComesDownAgain)
{
    drag({200, 100}, {200, 220});
    EXPECT_NEAR(y(), -1880, 0.01);
    step();
    EXPECT_NEAR(y(), -1860, 1) << "at the finger's speed";
    stepSeconds(2);
    EXPECT_NEAR(y(), -1400, 1);
    EXPECT_TRUE(std::ranges::is_sorted(moves));

    // The second drag brings -1400 to -1280. The new touch stops its coasting before a frame
    // passes, then moves 100 further to -1180. After 0.3 seconds at rest, letting go adds no
    // speed.
    drag({200, 100}, {200, 220});
    touch(TouchPhase::Began, {200, 100});
    touch(TouchPhase::Moved, {200, 200});
    stepSeconds(0.3f);
    touch(TouchPhase::Ended, {200, 200});
    stepSeconds(1);
    EXPECT_NEAR(y(), -1180, 1);
}

TEST_F(ScrollViewTest, StopsAtAnEndOrBouncesBack)
{
    for (const bool bounce : {false, true}) {
        view->setBounceEnabled(bounce);
        for (const float start : {0.f, -300.f}) { // pulled past the end, then flung at it
            view->jumpTo({0, start});
            // The list starts with the current position because a view held at its end may report
            // no move, and the maximum of an empty range is undefined.
            moves = {y()};
            drag({200, 100}, {200, 300});
            stepSeconds(1.5f);
            EXPECT_EQ(y(), 0);
            EXPECT_EQ(std::ranges::max(moves) > 20, bounce);
            EXPECT_LT(std::ranges::max(moves), 150);
            EXPECT_FALSE(view->isAutoScrolling());
        }
    }
}

TEST_F(ScrollViewTest, AListenerMayHoldTheContainerOrRemoveTheView)
{
    view->setBounceEnabled(true);
    view->jumpToBottom();
    // This listener moves the container from inside its own notification. It settles, since
    // limiting a position to 30 a second time changes nothing.
    view->addEventListener([&](ScrollView*, auto) { view->setInnerContainerPosition({0, std::min(y(), 30.f)}); });
    drag({200, 10}, {200, 390});
    EXPECT_EQ(y(), 30);

    const WeakPtr<ScrollView> weak = view;
    view->addEventListener([&](ScrollView*, auto) { view->removeFromParent(); });
    // The container is still 30 past its end, so the spring back moves it and calls the listener,
    // which frees the view in the middle of its own update. `view` dangles from here on.
    step(3);
    EXPECT_FALSE(weak);
}

TEST_F(ScrollViewTest, ClipsItsItemsAndTakesTheirDragsOver)
{
    Widget* item = Widget::create();
    item->setContentSize({400, 1000});
    item->setPosition(200, 500);
    item->setTouchEnabled(true);
    item->addChild(solidSprite(kRed, {0, 0, 900, 1000}));
    std::vector<TouchPhase> ends;
    item->addTouchEventListener([&](Widget*, TouchPhase phase) {
        if (phase >= TouchPhase::Ended)
            ends.push_back(phase);
    });
    view->getInnerContainer()->addChild(item);
    view->jumpToBottom();
    render();
    EXPECT_EQ(inkBounds(), Rect(0, 0, 400, 400));

    tap({200, 200});
    // The item reaches up to y 1000, but this point is outside the 400 high view, so the tap must
    // not reach it.
    tap({200, 500});
    // The item first receives this touch, then loses it to the view once it becomes a scroll,
    // hence the Cancelled.
    drag({200, 300}, {200, 200});
    EXPECT_THAT(ends, ElementsAre(TouchPhase::Ended, TouchPhase::Cancelled));
    EXPECT_NEAR(y(), -100, 0.01);
}

TEST_F(LoadingBarTest, ShowsTheStartOfItsPictureFromAnyEnd)
{
    writePicture("bar.png", quartered(100));
    LoadingBar* bar = add(LoadingBar::create());
    bar->loadTexture("bar.png");
    bar->setPosition(50, 50);
    bar->setPercent(40);

    using enum LoadingBar::Direction;
    // Red marks the corner where the picture starts. For RightToLeft and BottomToTop it lies at
    // the opposite side, so the picture is mirrored, not just cut from the other end.
    const std::tuple<LoadingBar::Direction, Rect, Vec2> cases[] = {{LeftToRight, {0, 0, 40, 100}, {20, 80}},
                                                                   {RightToLeft, {60, 0, 40, 100}, {80, 80}},
                                                                   {TopToBottom, {0, 60, 100, 40}, {20, 80}},
                                                                   {BottomToTop, {0, 0, 100, 40}, {20, 20}}};
    for (const auto& [direction, area, redPoint] : cases) {
        bar->setDirection(direction);
        render();
        EXPECT_EQ(inkBounds(), area);
        EXPECT_THAT(pixel(redPoint), looksLike(kRed));
    }

    bar->setScale9Enabled(true);
    render();
    // BottomToTop is still set. A cut picture would be red here, as its first quarter reaches y
    // 50; blue shows that the whole picture was squeezed into the 40 percent.
    EXPECT_THAT(pixel({20, 35}), looksLike(kBlue)) << "the far end is kept";
}
