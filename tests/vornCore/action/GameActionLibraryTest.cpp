/*
 * Tests how GameActionLibrary runs an action on a node, with a table of its own that holds one
 * delay and one initial state. The creator registered for the delay counts its calls, which shows
 * when a tree is built and when a built one is reused. Each test gets a new library and a node at
 * (100, 100) in the running scene.
 */
#include "vornCore/component/action/GameActionLibrary.h"

#include "engine/action/Actions.h"
#include "tests/support/CompiledAssets.h"
#include "tests/support/LogCapture.h"
#include "tests/support/stage/Stage.h"

using engine::Action;
using engine::Vec2;

namespace {

struct ActionLibrary : test::Stage {
    // The compiler gives the two sources the ids 0 and 1 in order. Place 2 exists in the table but
    // has neither a state nor a tree.
    static constexpr int kWait = 0, kOnlyState = 1, kEmpty = 2;
    static constexpr int kDelayType = 22;

    ActionLibrary()
    {
        assets.source("actions/a.json", R"({"wait": {"run": ["delay", 1]}, "onlyState": {"start":
            {"offset": [10, -20], "scale": [1.5, 0.5], "rotation": 30, "color": [255, 0, 0], "opacity": 128}}})");
        assets.compile();
        library.initWithFile("gameaction.bin");
        library.registActionCreaterFunc(kDelayType, [this](auto&, auto&) {
            ++builds;
            return engine::act::delay(1);
        });
        node->setPosition(100, 100);
    }

    test::CompiledAssets assets;
    cc::GameActionLibrary library;
    engine::Node* node = add(engine::Node::create());
    int builds = 0;
};

TEST_F(ActionLibrary, BuildsOnceAndTagsOnlyTheClone)
{
    library.runActionByNode(node, kWait, 7);
    step();
    library.runActionByNode(node, kWait);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2);
    // The second run had no tag. If the first had put its tag on the stored action and not on the
    // clone, this would stop both.
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(ActionLibrary, AppliesTheInitialStateEvenWithoutATree)
{
    library.runActionByNode(node, kEmpty);
    library.runActionByNode(node, kOnlyState);
    // The offset is added to where the node stands: 100 + 10 and 100 - 20.
    EXPECT_EQ(node->getPosition(), Vec2(110, 80));
    EXPECT_EQ(Vec2(node->getScaleX(), node->getScaleY()), Vec2(1.5, 0.5));
    EXPECT_EQ(node->getRotation(), 30);
    EXPECT_EQ(engine::Color4B(node->getColor(), node->getOpacity()), engine::Color4B(255, 0, 0, 128));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionLibrary, CallsTheWrapperForEveryKnownId)
{
    std::vector<bool> gotAction;
    // The pointer is stored as a bool, so the list tells both how often the wrapper was called and
    // whether it got an action.
    const auto wrapper = [&](Action* action) {
        gotAction.push_back(action);
        return engine::act::delay(5);
    };
    // -1 and 270 are unknown and never reach the wrapper. kEmpty is known, so the wrapper is
    // called with null for it.
    for (int id : {-1, kWait, kEmpty, 270})
        library.runActionByNodeBy(node, id, wrapper, 3);
    library.runActionByNodeBy(nullptr, kWait, wrapper);
    EXPECT_THAT(gotAction, testing::ElementsAre(true, false));
    // What runs is the wrapper's result with its 5 seconds, not the delay of 1 that was passed in.
    EXPECT_EQ(node->getActionByTag(3)->getDuration(), 5);

    const test::LogCapture log;
    EXPECT_EQ(library.getGameActionBy(cc::GameActionID::Invalid), nullptr);
    EXPECT_TRUE(log.contains("InvalidValue Used"));
}

} // namespace
