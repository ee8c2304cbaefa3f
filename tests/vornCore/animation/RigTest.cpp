/*
 * Drives a rig built from small written assets on a test stage: loading, posing, sounds, listeners
 * and nodes hung on slots. Time moves only through step and stepSeconds, so each expectation
 * depends on how many turns have run since the animation was set. The fixture holds the rig by
 * weak pointer, which lets the tests see it die once the stage lets go of it.
 */
#include "vornCore/component/animation/Rig.h"

#include "engine/rig/Skeleton.h"
#include "engine/scene/drawn/Sprite.h"
#include "tests/support/LogCapture.h"
#include "tests/vornCore/animation/AnimationAssets.h"

namespace {

using namespace engine;
using namespace test;
using cc::Rig;

class RigTest : public GLStage {
protected:
    AnimationAssets assets;
    // Members are initialised in order, so the assets are on disk before the rig is created from
    // them.
    WeakPtr<Rig> rig = add(Rig::create("puppet"));
    int calls = 0;
    Rig::Listener count = [this](cc::TrackEntry*) { ++calls; };
};

TEST_F(RigTest, AMissingSkeletonIsReportedAndTriedAgain)
{
    LogCapture log;
    // The skeleton alone is not enough. The first create fails for want of the atlas, and the
    // failure must not be remembered once the atlas exists.
    assets.write("EFFECT/late.json", assets.kSkeleton);
    EXPECT_EQ(Rig::create("late"), nullptr);
    EXPECT_EQ(getMissingAssetCount(), 1);
    assets.write("EFFECT/late.atlas", assets.kAtlas);
    EXPECT_NE(Rig::create("late"), nullptr) << "it needs no extras";
}

TEST_F(RigTest, TheFirstPoseIsMadeAtOnceAndKeyedSoundsPlayOnceAPass)
{
    EXPECT_EQ(rig->setAnimation(0, "slide", true)->duration(), 1);
    EXPECT_EQ(rig->findBone("arm")->world.x, 110);
    // Two full passes of the one-second loop and a quarter of the third, whose sound is not yet
    // due.
    stepSeconds(2.25);
    EXPECT_EQ(assets.soundsPlayed(), 2u);
}

TEST_F(RigTest, AListenerRunsOnTheTurnAfterItsEventAndNotOnceTheNodeIsGone)
{
    rig->setCompleteListener(count);
    rig->setAnimation(0, "still", false);
    step();
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);

    rig->setAnimation(0, "still", false);
    // This step queues the event and the rig goes before the next turn, so the count stays at 1.
    step();
    rig->removeFromParent();
    drainReleasePool();
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(RigTest, ListenersMayClearThemselvesChangeTheAnimationAndRemoveTheNode)
{
    rig->setAnimation(0, "turn", true);
    rig->setCompleteListener([&](cc::TrackEntry*) {
        rig->setCompleteListener({});
        rig->setTrackCompleteListener(rig->setAnimation(0, "slide", false), [&](auto*) { rig->clearTrack(0); });
        ++calls;
    });
    // Replacing "turn" may end its entry too, hence the name check. "turn" completes, the listener
    // starts "slide", and clearing the track when that completes ends "slide" and removes the rig.
    rig->setEndListener([&](cc::TrackEntry* entry) {
        if (entry->animation().name == "slide")
            rig->removeFromParent();
    });
    stepSeconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(rig);
}

TEST_F(RigTest, SlotChildrenRideOnTheirBoneAndFadeWithIt)
{
    Node* child = solidSprite(kWhite, {20, 0, 10, 10});
    EXPECT_FALSE(rig->addSlotChild("foot", child));
    EXPECT_FALSE(rig->addSlotChild("arm", nullptr));
    ASSERT_TRUE(rig->addSlotChild("arm", child));
    EXPECT_TRUE(child->isRunning());

    rig->setPosition(100, 100);
    rig->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    rig->setAnimation(0, "turn", false);
    stepSeconds(1);
    render();
    EXPECT_THAT(pixel({190, 150}), looksLike({128, 128, 128, 255}));

    rig->removeFromParent();
    EXPECT_FALSE(child->isRunning());
}

TEST_F(RigTest, AShiftedSlotChildIsHandedOverAlive)
{
    const WeakPtr<Node> kept = Node::create(), dropped = Node::create();
    for (Node* child : {kept.get(), dropped.get(), Node::create()})
        rig->addSlotChild("hand", child);
    step();

    // With false the caller receives the slot's reference and must release it. With true the node
    // lives only until the next turn.
    EXPECT_EQ(rig->shiftSlotChild("hand", false), kept);
    EXPECT_EQ(rig->shiftSlotChild("hand", true), dropped);
    EXPECT_TRUE(dropped);
    step();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(kept->getReferenceCount(), 1);
    kept->release();

    EXPECT_EQ(rig->getSlotChildren("hand").size(), 1u);
    rig->removeSlotAllChildren("hand", true);
    EXPECT_EQ(rig->shiftSlotChild("hand", true), nullptr);
}

} // namespace
