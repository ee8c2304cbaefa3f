/*
 * Exercises the scene tree together with the director, scheduler, actions and view that drive it.
 * Many tests change the tree from within its own callbacks, or take nodes out while they are in
 * use, and then check that callbacks ran in the right order and the right number of times. The
 * traced helper turns enter, finished and exit callbacks into a string that can be compared whole,
 * while weak pointers show when a node has been freed. Nothing moves by itself: a test calls step
 * to let scene changes, updates and actions happen.
 */
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SaveFolder.h"
#include "tests/support/stage/Stage.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

struct Probe : Node {
    void update(float) override { onUpdate(); }
    // Must be set before the node is updated, since calling an empty std::function throws.
    std::function<void()> onUpdate;
};

struct NodeTest : test::Stage {
    Node* traced(const std::string& name)
    {
        Node* node = Node::create();
        // In the trace, + is entering, ! is having finished entering and - is leaving.
        node->setOnEnterCallback([=, this] { trace += "+" + name; });
        node->setOnEnterFinishedCallback([=, this] { trace += "!" + name; });
        node->setOnExitCallback([=, this] { trace += "-" + name; });
        return node;
    }
    // Runs in the destructor's body, while trace still exists, because nodes that leave during the
    // shutdown may append to it.
    ~NodeTest() override { Director::getInstance().shutDown(); }

    std::string trace;
};

void expectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST_F(NodeTest, ChildrenSortByZThenArrival)
{
    for (const auto& [name, z] : {std::pair{"a", 1}, {"b", 0}, {"c", 1}, {"d", -1}, {"e", 0}})
        scene().addChild(Node::create(), z, name);
    // A changed order counts as a new arrival: b joins a and c at 1 and goes behind both.
    scene().getChildByName("b")->setLocalZOrder(1);
    scene().sortChildren();
    for (const Node* child : scene().getChildren())
        trace += child->getName();
    EXPECT_EQ(trace, "deacb");
}

TEST_F(NodeTest, TransformsTurnClockwiseAboutTheAnchor)
{
    Node* parent = add(Node::create());
    parent->setPosition(100, 200);
    parent->setContentSize({40, 20});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setRotation(90);
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(40, 10);
    parent->addChild(child);

    // The child lies (20, 0) from the parent's anchor at (20, 10). Doubled that is (40, 0), turned
    // clockwise (0, -40), and from (100, 200) this gives (100, 160).
    expectNear(child->convertToWorldSpace({}), {100, 160});
    expectNear(child->convertToNodeSpace({110, 160}), {0, 5});
    // 40 by 20 doubled and turned is 40 wide and 80 high, centred on (100, 200).
    expectNear(parent->getBoundingBox().origin, {80, 160});
    EXPECT_TRUE(parent->containsWorldPoint({100, 200}));
    // At scale 0 the transform has no inverse, so the node must contain no point, not even its own
    // position.
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({100, 200}));
}

TEST_F(NodeTest, ColourCascadesOnlyWhereEnabled)
{
    Node* top = add(Node::create());
    Node* middle = Node::create();
    Node* leaf = Node::create();
    top->setCascadeOpacityEnabled(true);
    top->setOpacity(51);
    top->setColor({255, 0, 0});
    middle->addChild(leaf);
    top->addChild(middle);
    EXPECT_EQ(middle->getDisplayedOpacity(), 51);
    EXPECT_EQ(middle->getDisplayedColor(), Color3B::white());
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);
    middle->setCascadeOpacityEnabled(true);
    leaf->setOpacity(100);
    // 100 * 51 / 255 = 20. Enabling the cascade has to reach children attached earlier.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 20);
}

TEST_F(NodeTest, ScenesChangeOnTheNextStepAndTheOldOneIsFreed)
{
    const WeakPtr<Node> old = add(traced("old"));
    Scene* next = Scene::create();
    Node* parent = traced("parent");
    parent->addChild(traced("child"));
    next->addChild(parent);
    Director::getInstance().replaceScene(next);
    // replaceScene only notes the change, so nothing has left or entered yet.
    EXPECT_EQ(trace, "+old!old");
    step();
    // The old scene leaves before the new one enters. Parents enter before their children, but
    // children finish first.
    EXPECT_EQ(trace, "+old!old-old+parent+child!child!parent");
    EXPECT_FALSE(old);
}

TEST_F(NodeTest, WhatANodeSavesAsItIsReleasedIsCommittedWithItsFrame)
{
    struct Keeper : Node {
        ~Keeper() override { KeyValueStore::getInstance().setInt("last words", 1); }
    };
    const test::SaveFolder folder;
    FileUtils::setWritablePath(folder.path("save/"));
    // No one keeps the node, so it is destroyed when the step drains the autoreleased objects, and
    // its destructor writes the value.
    makeAutoreleased<Keeper>();
    step();
    // A second store opened on the same file, so the value has to be stored there and not just
    // held by the shared instance.
    EXPECT_EQ(KeyValueStore(folder.path("save/progress.db")).getInt("last words"), 1);
}

TEST_F(NodeTest, AfterAStartOverScenesChangeAndActionsRunInWhicheverOrderTheHostEnded)
{
    Director& director = Director::getInstance();
    for (const bool clearsFirst : {true, false}) {
        // The scheduler is cleared before the shutdown in one round and after it in the other.
        // Both orders must leave a director that can still change scenes and run actions.
        if (clearsFirst)
            Scheduler::getInstance().clear();
        director.shutDown();
        if (!clearsFirst)
            Scheduler::getInstance().clear();

        Scene* next = Scene::create();
        Node* node = Node::create();
        next->addChild(node);
        node->runAction(act::moveBy(1, {60, 0}));
        director.replaceScene(next);
        step(2);
        EXPECT_EQ(director.getRunningScene(), next) << clearsFirst;
        EXPECT_GT(node->getPositionX(), 0) << clearsFirst;
    }
}

TEST_F(NodeTest, CallbacksMayChangeTheTreeWhileItEntersAndExits)
{
    Node* parent = Node::create();
    Node* first = Node::create();
    Node* second = traced("second");
    parent->addChild(first);
    parent->addChild(second);
    first->setOnEnterCallback([=, this] {
        // Removes a sibling that has not entered yet, so second must leave no trace at all, while
        // the late child must enter exactly once.
        second->removeFromParent();
        parent->addChild(traced("late"));
    });
    // Asks for a removal that is already under way, which must not make the children leave twice.
    parent->setOnExitCallback([=] { parent->removeFromParent(); });
    add(parent);
    parent->removeFromParent();
    EXPECT_EQ(trace, "+late!late-late");
    EXPECT_EQ(scene().getChildrenCount(), 0);
}

TEST_F(NodeTest, ANodeExitsOnceWhateverItRemovesBeforeItsBaseHasExited)
{
    struct Leaver : Node {
        void onExit() override
        {
            ++exits;
            // Happens before the base class has handled the exit, so the node still counts as
            // running and a careless removal would make it exit again.
            victim->removeFromParent();
            Node::onExit();
        }
        Node* victim = nullptr;
        int exits = 0;
    };
    for (const bool parentLeavesFirst : {true, false}) {
        Node* parent = add(Node::create());
        Leaver* child = makeAutoreleased<Leaver>();
        parent->addChild(child);
        // Either the parent goes and the child removes itself on the way out, or the child goes
        // and takes its parent along.
        child->victim = parentLeavesFirst ? child : parent;
        (parentLeavesFirst ? parent : child)->removeFromParent();
        EXPECT_EQ(child->exits, 1);
        EXPECT_FALSE(child->getParent() || parent->getParent() || child->isRunning());
    }
}

TEST_F(NodeTest, HiddenNodesRunAndNodesOutsideTheSceneRest)
{
    const RefPtr<Probe> node = makeRef<Probe>();
    int updates = 0;
    node->onUpdate = [&] { ++updates; };
    node->scheduleUpdate();
    node->runAction(act::moveBy(10 * kFrameTime, {10, 0}));
    node->setVisible(false);
    step(5);
    add(node.get());
    step(3);
    // Without cleanup the update and the action stay attached, resting until the node is back in
    // the scene.
    node->removeFromParentAndCleanup(false);
    step(5);
    add(node.get());
    step(1);
    // This removal cleans up, so the five steps after the next add change nothing.
    node->removeFromParent();
    add(node.get());
    step(5);
    // Three steps in the first stay and one in the second make 4 updates, and 4 of the action's 10
    // frames move it by 4.
    EXPECT_EQ(updates, 4);
    EXPECT_NEAR(node->getPositionX(), 4, 1e-4);
}

TEST_F(NodeTest, ANodeMayRemoveItselfInItsUpdateAndItsPostsLapse)
{
    Probe* probe = add(makeAutoreleased<Probe>());
    const WeakPtr<Probe> weak = probe;
    probe->onUpdate = [=, this] {
        probe->removeFromParent();
        probe->setName("still usable");
        // Bound to the probe, which is freed before the posted call is due, so the call is
        // dropped.
        post(probe, [this] { trace += "posted"; });
    };
    probe->scheduleUpdate();
    probe->schedule("tick", 0, [this](float) { trace += "tick"; });
    step(3);
    EXPECT_FALSE(weak);
    EXPECT_EQ(trace, "");
}

TEST_F(NodeTest, AMissingAssetIsLoggedOnceInAGame)
{
    const test::LogCapture log;
    for (const char* name : {"a.png", "b.png", "a.png"})
        reportMissingAsset("picture", name);
    reportMissingAsset("sound", "a.png");
    EXPECT_THAT(log.lines,
                testing::ElementsAre("Missing picture: a.png", "Missing picture: b.png", "Missing sound: a.png"));
    // Repeats are counted although they are not logged again, and the kind is part of what makes a
    // report new.
    EXPECT_EQ(getMissingAssetCount(), 4);

    Director::getInstance().shutDown();
    EXPECT_EQ(getMissingAssetCount(), 0);
    reportMissingAsset("picture", "a.png");
    EXPECT_EQ(log.count("Missing picture: a.png"), 2) << "the next game says so too";
}

TEST_F(NodeTest, TheViewFitsTheDesignAndMapsWindowPixelsBack)
{
    setScreen({480, 960}, FitPolicy::FixedWidth);
    // The width stays at 720, so the height is 960 * 720 / 480 = 1440.
    EXPECT_EQ(Director::getInstance().getVisibleSize(), Size(720, 1440));
    setScreen({640, 854}, FitPolicy::FixedHeight);
    expectNear(Director::getInstance().getVisibleSize().toVec2(), {959.2506f, 1280});

    View& view = *Director::getInstance().getView();
    view.setSurfaceSize({1000, 427});
    // The 640 by 854 frame shrinks by half to 320 by 427 and is centred: (1000 - 320) / 2 = 340.
    EXPECT_EQ(view.getViewport(), Rect(340, 0, 320, 427));
    // Surface pixels count from the top and design units from the bottom, so the viewport's top
    // left corner maps to y 1280.
    expectNear(view.frameToDesign(view.surfaceToFrame({340, 0})), {0, 1280});
}

} // namespace
