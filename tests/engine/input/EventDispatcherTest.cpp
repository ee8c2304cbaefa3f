/*
 * Sends touches and keys through the shared dispatcher to listeners on nodes and compares the
 * order in which they answer. The stage supplies the running scene and the helpers that touch, tap
 * and drag. A listener that claims a touch when it begins hears its later phases, unless one in
 * front swallows them or it is removed.
 */
#include "engine/input/EventDispatcher.h"

#include "tests/support/stage/Stage.h"

using namespace engine;

namespace {

/// Listeners write their name and then v, >, ^ or x for began, moved, ended and cancelled.
struct TouchTest : test::Stage {
    TouchListener* listener(const std::string& name, bool swallow = false)
    {
        TouchListener* made = TouchListener::create();
        made->setSwallowTouches(swallow);
        // The comma operator writes the trace and then returns true, which claims the touch.
        made->onTouchBegan = [=, this](Touch&) { return trace += name + "v", true; };
        made->onTouchMoved = [=, this](Touch&) { trace += name + ">"; };
        made->onTouchEnded = [=, this](Touch&) { trace += name + "^"; };
        made->onTouchCancelled = [=, this](Touch&) { trace += name + "x"; };
        return made;
    }
    // Puts the listener on a new node and returns that node, so that a test can still change or
    // remove it.
    Node* listening(Listener* listener, Node* parent, int z)
    {
        Node* node = Node::create();
        parent->addChild(node, z);
        events.addListener(listener, node);
        return node;
    }

    EventDispatcher& events = EventDispatcher::getInstance();
    std::string trace;
};

TEST_F(TouchTest, FixedPrioritiesSurroundNodesWhichHearFromTheFront)
{
    // Added out of order on purpose. A has a negative priority and comes before all nodes, G a
    // positive one and comes after them. B wins by its global order in spite of z = -5, and C was
    // added after E at the same z. Around their parent E, D lies in front and F behind. D hears
    // the touch although it is hidden, while a node outside the scene hears nothing.
    events.addListenerWithPriority(listener("G"), 1);
    Node* parent = listening(listener("E"), &scene(), 0);
    listening(listener("F"), parent, -1);
    listening(listener("D"), parent, 9)->setVisible(false);
    listening(listener("C"), &scene(), 0);
    listening(listener("B"), &scene(), -5)->setGlobalZOrder(1);
    events.addListenerWithPriority(listener("A"), -1);
    listening(listener("outside"), Node::create(), 0);
    touch(TouchPhase::Began, {});
    EXPECT_EQ(trace, "AvBvCvDvEvFvGv");
    // The dispatcher is shared, so the open touch is ended here and not left to the next test.
    events.cancelTouches();
}

TEST_F(TouchTest, SwallowingMayChangeDuringATouchAndTheDeniedAreCancelled)
{
    listening(listener("B"), &scene(), 0);
    TouchListener* front = listener("A", true);
    listening(front, &scene(), 1);
    tap({});
    EXPECT_EQ(std::exchange(trace, ""), "AvA^");

    front->setSwallowTouches(false);
    touch(TouchPhase::Began, {});
    touch(TouchPhase::Moved, {1, 1});
    // From here on A keeps the touch to itself. B misses the second move and learns of it only
    // after the end, as a cancellation.
    front->setSwallowTouches(true);
    touch(TouchPhase::Moved, {2, 2});
    touch(TouchPhase::Ended, {2, 2});
    EXPECT_EQ(std::exchange(trace, ""), "AvBvA>B>A>A^Bx");

    // Stopping the touch keeps it from B, and returning false declines it for A, so nobody hears
    // the tap.
    front->onTouchBegan = [](Touch& touch) { return touch.stopPropagation(), false; };
    tap({});
    EXPECT_EQ(trace, "");
}

TEST_F(TouchTest, ListenersMayRemoveNodesAndEachOther)
{
    TouchListener* back = listener("C");
    listening(back, &scene(), 0);
    const WeakPtr<Node> middle = listening(listener("B"), &scene(), 1);
    TouchListener* front = listener("A");
    const WeakPtr<Node> frontNode = listening(front, &scene(), 2);
    // May run only once, as the weak pointers are empty afterwards. It goes on using its captures
    // after its own node has left the scene, so the listener has to outlive the call.
    front->onTouchMoved = [&](Touch&) {
        frontNode->removeFromParent();
        middle->removeFromParent();
        events.removeListener(back);
    };
    drag({}, {9, 9}, 3);
    // None of the three hears the rest of the drag, and none is told of a cancellation.
    EXPECT_EQ(trace, "AvBvCv");
    EXPECT_FALSE(frontNode);
}

TEST_F(TouchTest, MultiTouchListenersGetWhatWasNotSwallowedInDesignUnits)
{
    setScreen({360, 640});
    TouchListener* single = listener("A", true);
    // Claims and swallows touch 1 only. It gets its turn before the multi-touch listener, although
    // its node lies behind.
    single->onTouchBegan = [](Touch& touch) { return touch.id == 1; };
    listening(single, &scene(), 0);
    std::vector<Touch> moved;
    MultiTouchListener* multi = MultiTouchListener::create();
    multi->onTouchesMoved = [&](const std::vector<Touch>& touches) { moved = touches; };
    listening(multi, &scene(), 1);

    const View& view = *Director::getInstance().getView();
    view.handleTouches(TouchPhase::Began, std::vector<TouchPoint>{{1, {0, 0}}, {2, {10, 40}}});
    // Touch 3 never began and is left out. Touch 2 at 15,40 is doubled and measured from the
    // bottom of 1280 units: 30,1200. Its 5 pixels of movement become 10.
    view.handleTouches(TouchPhase::Moved, std::vector<TouchPoint>{{1, {5, 5}}, {2, {15, 40}}, {3, {}}});
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].location, Vec2(30, 1200));
    EXPECT_EQ(moved[0].getDelta(), Vec2(10, 0));

    // Touch 1 is still down, so replacing the scene cancels it.
    run(Scene::create());
    EXPECT_EQ(trace, "A>Ax");
}

TEST_F(TouchTest, KeysReachOnlyTheRunningScene)
{
    KeyListener* keys = KeyListener::create();
    keys->onKeyReleased = [this](KeyCode key) { trace += std::to_string(int(key)); };
    // The reference keeps node and listener alive after the removal, so the silence that follows
    // comes from having left the scene.
    const RefPtr<Node> node = listening(keys, &scene(), 0);
    events.dispatchKey(KeyCode::Back, true);
    events.dispatchKey(KeyCode::Back, false);
    node->removeFromParent();
    events.dispatchKey(KeyCode::Back, false);
    EXPECT_EQ(trace, "6");
}

} // namespace
