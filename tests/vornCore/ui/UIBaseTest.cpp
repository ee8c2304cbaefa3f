/*
 * Covers what elements have in common: where they sit on different screens, how they enter, leave
 * and take touches, and how a scroll view arranges and moves its children. Most tests describe a
 * small form, let show() build it and then compare positions, pixels or noted events. Heights in a
 * form count down from the top, and world heights count up from the bottom. The "at" of a nested
 * element is an offset from its parent.
 */
#include "engine/action/Actions.h"
#include "tests/vornCore/ui/UIStage.h"
#include "vornCore/component/ui/container/UIScrollView.h"

using namespace cc;
using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

using UIBaseTest = UIStage;

TEST_F(UIBaseTest, AlignedElementsKeepToTheEdgesOfEveryClassOfScreen)
{
    // The first element is 60 from the top left corner, the second 20 right of and 40 above the
    // centre (360, 640), the third 60 from the bottom right corner. These distances must hold on
    // every screen.
    define("main", R"(
        "topLeft": {"show": "tiles:0", "size": [100, 100], "at": [60, 60], "align": "topLeft"},
        "middle": {"show": "tiles:1", "size": [100, 100], "at": [380, 600], "align": "center"},
        "corner": {"size": [100, 100], "at": [660, 1220], "align": "bottomRight", "elements": {
            "bt": {"type": "button", "show": "tiles:2", "size": [100, 100], "at": [-20, -30]}}})");
    load();

    // A fixed width gives a window 720 wide and as high as the frame asks, 1560 for the third. A
    // fixed height gives one 1280 high and wider than 720, such as 800 for the second.
    const std::pair<Size, FitPolicy> screens[] = {{{480, 854}, FitPolicy::FixedWidth},
                                                  {{400, 640}, FitPolicy::FixedHeight},
                                                  {{360, 780}, FitPolicy::FixedWidth},
                                                  {{576, 768}, FitPolicy::FixedHeight}};
    for (const auto& [frame, policy] : screens) {
        const std::string name = std::to_string(int(frame.width));
        SCOPED_TRACE(name);
        setScreen(frame, policy);
        // The form is built anew after each change of screen, so its places are worked out from
        // the new window size.
        ui.initUISystem(&scene());
        ui.runWithFormByName("main");
        screenshot("ui-aligned-" + name);

        const auto [width, height] = Director::getInstance().getWinSize();
        // The button hangs on the bottom right element with an offset of -20 and 30 further down,
        // which makes (width - 60 - 20, 60 + 30 = 90) once the 30 is read as upwards.
        const std::pair<Vec2, Color4B> tiles[] = {
            {{60, height - 60}, kRed}, {{width / 2 + 20, height / 2 + 40}, kGreen}, {{width - 80, 90}, kBlue}};
        for (const auto& [center, color] : tiles) {
            for (const float side : {-1.f, 1.f}) {
                // The number is added to both x and y. A tile reaches 50 from its centre, so 46
                // lies inside its corner and 54 outside.
                EXPECT_THAT(pixel(center + side * 46), looksLike(color));
                EXPECT_THAT(pixel(center + side * 54), looksLike(kBlack));
            }
        }
        element("bt").setTouchEndCallback(note("tap"));
        // This is 45 left of and 45 above the button's centre, close to a corner, so the touch
        // area is checked along with the picture.
        tap({width - 125, 135});
        EXPECT_THAT(takeEvents(), ElementsAre("tap"));
    }
}

TEST_F(UIBaseTest, AnAnchorMovesThePivotButNotThePictureOrTheTouchArea)
{
    show(R"("holder": {"at": [100, 100], "size": [10, 10], "elements": {
                "box": {"show": "tiles:0", "size": [200, 120], "at": [260, 540], "color": "#0000ff"}}})");
    // The order must follow the values of the anchor type, since the loop turns its counter into
    // one. The offsets are half the size of the box, 100 and 60.
    const Vec2 pivots[] = {{0, 0},  {-100, 60}, {-100, -60}, {100, 60}, {100, -60},
                           {0, 60}, {0, -60},   {-100, 0},   {100, 0}};
    for (int type = 0; const Vec2& pivot : pivots) {
        SCOPED_TRACE(type);
        element("box").setAnchorType(UIBase::UIAnchorType(type++));
        EXPECT_EQ(element("box").getWorldPosition(), kCenter + pivot);
        // The box is centred on (360, 640), so its left is 360 - 100 = 260 and its bottom 640 - 60
        // = 580, whichever anchor is set.
        EXPECT_EQ(element("box").getTouchRectInWorldTransform(), Rect(260, 580, 200, 120));
        render();
        EXPECT_EQ(inkBounds(), Rect(260, 580, 200, 120));
        EXPECT_THAT(pixel(kCenter + 45.f), looksLike(kRed));
    }
}

TEST_F(UIBaseTest, EnterActionsCanBeWrappedAndSkipped)
{
    UIBase* root = show(R"("outer": {"elements": {"inner": {"enter": "slideIn"}}})");
    UIBase &outer = element("outer"), &inner = element("inner");
    // The callback adds another to the list that is being run. The new one must wait for a later
    // run, so "added" is not expected below.
    inner.enterActionList += [&](UIBase*) {
        events.push_back("inner");
        inner.enterActionList += note("added");
    };
    // The outer element has no enter action of its own, so the wrapper is given null. The action
    // it returns runs in its place, while the inner element still enters in its own way.
    outer.runEnterActionBy([&](Action* own) {
        EXPECT_EQ(own, nullptr);
        return act::call([&] { events.push_back("wrapped"); });
    });
    stepSeconds(0.2f);
    EXPECT_THAT(takeEvents(), ElementsAre("inner", "wrapped"));
    EXPECT_EQ(inner.getPosition(), Vec2(100, 0));

    ui.registerSkipEnterActionElement("main", "outer");
    root->runEnterAction();
    // Skipping the outer element skips what is beneath it too, or the inner callbacks would have
    // been noted at once.
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(inner.getPosition(), Vec2(100, 0));
}

TEST_F(UIBaseTest, ElementsThatLeaveTheTreeLeaveTheList)
{
    UIBase* root = show(R"("a": {}, "b": {}, "c": {})");
    // The reference keeps the element alive after it has removed itself, so its absence from the
    // list is not merely the result of its destruction.
    const RefPtr<UIBase> a = &element("a");
    a->runAction(act::removeSelf());
    root->removeChild(&element("b"));
    step(2);
    // Walks the children after one has left by its own action and another by removeChild(), so an
    // entry left behind would be touched here.
    root->runOutAction();
    EXPECT_THAT(root->getElements(), ElementsAre(&element("c")));
}

TEST_F(UIBaseTest, AnElementThatHasAParentStaysWithIt)
{
    show(R"("a": {"at": [100, 100], "elements": {"inner": {"at": [10, 20]}}}, "b": {"at": [300, 500]})");
    UIBase& inner = element("inner");
    const Vec2 home = inner.getPosition();
    // The call is refused as a whole: parent and position stay, and the second element does not
    // list it either.
    element("b").addElement(&inner);
    EXPECT_EQ(inner.getParent(), &element("a"));
    EXPECT_EQ(inner.getPosition(), home);
    EXPECT_THAT(element("b").getElements(), IsEmpty());
}

TEST_F(UIBaseTest, SwitchingTouchOffShieldsAllThatIsBeneath)
{
    // The shield has no size and sits in the top left corner, yet it holds back a tap at the
    // centre.
    show(R"("bt": {"type": "button", "size": [100, 100]}, "shield": {"at": [0, 0]})");
    element("bt").setTouchEndCallback(note("tap"));
    element("shield").setTouchEnable(false);
    // Switching off twice does not add up, so one call is enough to switch on again. That takes
    // effect with the next step, and the tap right after it is still held back.
    element("shield").setTouchEnable(false);
    tap(kCenter);
    element("shield").setTouchEnable(true);
    tap(kCenter);
    EXPECT_THAT(takeEvents(), IsEmpty());
    step();
    tap(kCenter);
    EXPECT_THAT(takeEvents(), ElementsAre("tap"));
}

TEST_F(UIBaseTest, StretchesBetweenTwoElements)
{
    show(
        R"("a": {"at": [100, 100], "size": [40, 40]}, "b": {"at": [300, 500], "size": [20, 20]}, "c": {"size": [8, 8]})");
    UIBase& c = element("c");
    c.alignWith(true, &element("a"), &element("b"));
    // Vertically the element fills the gap, from the top of b at 780 + 10 = 790 to the bottom of a
    // at 1180 - 20 = 1160. Its x and width stay.
    EXPECT_EQ(c.getTouchRectInWorldTransform(), Rect(356, 790, 8, 370));
    c.alignWith(false, &element("a"), &element("b"));
    // Horizontally it reaches over both, from the left of a at 100 - 20 = 80 to the right of b at
    // 300 + 10 = 310, and keeps the height from the first call.
    EXPECT_EQ(c.getTouchRectInWorldTransform(), Rect(80, 790, 230, 370));
}

TEST_F(UIBaseTest, EaseTypesFindTheirCurves)
{
    using Type = UIBase::UIEaseType;
    for (const auto& [type, curve] : {std::pair(Type::BackIn, Ease::BackIn),
                                      {Type::CircleOut, Ease::CircOut},
                                      {Type::QuadraticInOut, Ease::QuadInOut},
                                      {Type::SineInOut, Ease::SineInOut}}) {
        Node* node = add(Node::create());
        // The move covers 1 in a time of 1, so after update(0.3f) the x of the node is the value
        // of the curve itself.
        node->runAction(UIBase::createUIEaseAction(type, act::moveBy(1, {1, 0})))->update(0.3f);
        EXPECT_FLOAT_EQ(node->getPositionX(), applyEase(curve, 0.3f));
    }
    // A type without a curve gives null and not the plain action, so a caller must be ready for
    // that.
    EXPECT_EQ(UIBase::createUIEaseAction(Type(30), act::show()), nullptr);
}

TEST_F(UIBaseTest, AScrollViewLaysItsChildrenOutInLines)
{
    UIScrollView* view = add(UIScrollView::create(Size(200, 100), UIScrollView::Direction::Vertical));
    view->setSpacing(10);
    std::vector<Node*> items;
    for (const float height : {40.f, 60.f, 20.f}) {
        items.push_back(Node::create());
        items.back()->setContentSize({30, height});
        view->addChild(items.back());
    }
    const auto at = [](float x, float y) { return testing::Property(&Node::getPosition, Vec2(x, y)); };
    // Along the scroll direction 5, half the spacing, goes before, between and after the items.
    // The centres are 5 + 20 = 25, 50 + 30 = 80 and 115 + 10 = 125, and the whole is 140 high.
    EXPECT_THAT(items, ElementsAre(at(100, 25), at(100, 80), at(100, 125)));
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 140));

    view->setDirection(UIScrollView::Direction::Horizontal);
    view->setAlignment(UIScrollView::Alignment::Start);
    view->setItemsPerLine(2);
    view->doLayout();
    // Two items now share a column, filled from the top with the full 10 between them: 100 - 20 =
    // 80, then 60 - 10 - 30 = 20. The third opens the next column at 40 + 15 = 55.
    EXPECT_THAT(items, ElementsAre(at(20, 80), at(20, 20), at(55, 90)));

    items[0]->removeFromParent();
    step(2);
    // Zero items per line must not upset the layout that follows. The first two pointers are not
    // to be read after this, and the third item moves up into the first column.
    view->setItemsPerLine(0);
    view->removeChild(items[1]);
    EXPECT_THAT(items[2], at(20, 90));
}

TEST_F(UIBaseTest, AButtonInAScrollViewClicksUnlessItWasScrolled)
{
    // The button does not swallow its touch, so the scroll view beneath can follow the same
    // finger.
    define("main", R"("bt": {"type": "button", "size": [300, 300], "swallow": false})");
    load();
    UIScrollView* view = add(UIScrollView::create(kDesignSize, UIScrollView::Direction::Vertical));
    UIBase* button = ui.createUIControlByName("main", "bt", false);
    view->setPosition(kCenter);
    view->setAutoLayout(false);
    // Without inertia the container moves exactly as far as the finger, which the sum at the end
    // relies on.
    view->setInertiaScrollEnabled(false);
    view->setInnerContainerSize({720, 3000});
    view->getScrollView()->jumpToBottom();
    view->addChild(button);
    button->setTouchEndCallback(note("end"));
    button->setTouchCancelCallback(note("cancel"));

    // A drag of 18 still counts as a click and one of 24 cancels it, until the scroll check is
    // ignored.
    drag(kCenter, kCenter - Vec2(0, 18));
    drag(kCenter, kCenter - Vec2(0, 24));
    ui.setIgnoreScrollCheck(true);
    drag(kCenter, kCenter - Vec2(0, 24));
    EXPECT_THAT(takeEvents(), ElementsAre("end", "cancel", "end"));

    view->setTouchEnable(false);
    drag(kCenter, kCenter - Vec2(0, 100));
    // The three drags add up to 18 + 24 + 24 = 66. The last one, with touch switched off, adds
    // nothing.
    EXPECT_NEAR(view->getInnerContainerPosition().y, -66, 0.01);
}
