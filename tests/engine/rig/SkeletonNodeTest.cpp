/*
 * Checks playback on a skeleton node without looking at pixels: bone transforms, attachments,
 * tracks, queues and listener events. The fixture's listeners append a line to a shared list, and
 * its update helper runs the node and hands that list over, so a test reads the events step by
 * step. Most step lengths are binary fractions such as 0.0625, which add up without rounding and
 * let a test land exactly on either side of a boundary.
 */
#include "engine/rig/SkeletonNode.h"

#include "tests/engine/rig/RigAssets.h"
#include "tests/support/LogCapture.h"
#include "tests/support/stage/Stage.h"

#include <gmock/gmock.h>

namespace {

using namespace engine::rig;
using testing::ElementsAre;
using testing::IsEmpty;

class SkeletonNodeTest : public test::Stage {
protected:
    // Members with initialisers are set up before a constructor's body runs, so node already
    // exists here.
    SkeletonNodeTest() { node->getState().listeners = {.onComplete = record("complete "), .onEnd = record("end ")}; }

    TrackListener record(std::string kind)
    {
        return [this, kind](TrackEntry* entry) { events.push_back(kind + entry->animation().name); };
    }
    /// What one update reports.
    std::vector<std::string> update(float seconds)
    {
        node->update(seconds);
        // Returns the events and leaves the list empty. Events fired between two calls, for
        // instance by setAnimation, turn up in the later one.
        return std::exchange(events, {});
    }
    const Affine& bone(const char* name) { return node->getSkeleton().findBone(name)->world; }
    const Attachment* shownBy(const char* slot)
    {
        return node->getSkeleton().attachmentOf(*node->getSkeleton().findSlot(slot));
    }

    test::RigAssets assets;
    std::shared_ptr<SkeletonData> data = assets.loadPuppet();
    engine::RefPtr<SkeletonNode> node = SkeletonNode::create(data);
    std::vector<std::string> events;
};

TEST_F(SkeletonNodeTest, BonesInheritFromTheirParentsAndMirror)
{
    node->setAnimation(0, "turn", false);
    node->advance(1);
    EXPECT_NEAR(bone("hand").x, 40, 1e-3); // 30 up, doubled and turned to the left
    EXPECT_NEAR(bone("hand").y, 0, 1e-3);
    // No advance follows, so the flip has to reach the world transforms by itself.
    node->getSkeleton().setFlippedX(true);
    EXPECT_NEAR(bone("hand").x, -40, 1e-3);
}

TEST_F(SkeletonNodeTest, KeysFollowTheirCurves)
{
    const struct {
        float time, x;
        std::string hand;
    } samples[] = {{0.5, 0, "leaf"}, {1, 0, "flag"}, {1.5, 2, "flag"}, {2.9, 8, ""}, {3.5, 7, ""}, {9, 50, ""}};

    for (const auto& [time, x, hand] : samples) {
        // Starting over for each sample makes its time absolute instead of a sum of the earlier
        // ones.
        node->setAnimation(0, "curves", false);
        node->advance(time);
        EXPECT_FLOAT_EQ(bone("root").x, x) << time;
        // A slot that shows nothing gives a null attachment, which the samples write as an empty
        // name.
        EXPECT_EQ(shownBy("hand") ? shownBy("hand")->name : "", hand) << time;
    }
    EXPECT_FLOAT_EQ(bone("arm").d, 6); // the key multiplies the rest scale
}

TEST_F(SkeletonNodeTest, TracksCombineAndNothingCarriesOver)
{
    node->setAnimation(0, "slide", false);
    node->setAnimation(3, "turn", false);
    node->advance(1);
    // The slide on track 0 adds 70 to the 40 that the turn on track 3 gives.
    EXPECT_NEAR(bone("hand").x, 110, 1e-3);

    node->getState().clearTrack(0);
    // Advancing by 0 poses again without moving time, so the slide's 70 must vanish while the turn
    // holds.
    node->advance(0);
    EXPECT_NEAR(bone("hand").x, 40, 1e-3);

    node->getState().clearTrack(3);
    node->advance(1);
    EXPECT_NEAR(bone("hand").x, 40, 1e-3) << "with no track left the pose stays";
}

TEST_F(SkeletonNodeTest, ASkinOverridesOnlyWhatItNames)
{
    const Attachment* flag = shownBy("arm");
    EXPECT_TRUE(node->setSkin("winter"));
    // An unknown skin is refused, and the checks below show that the winter skin stays in place.
    EXPECT_FALSE(node->setSkin("summer"));
    EXPECT_EQ(shownBy("hand")->textureRect, flag->textureRect);
    EXPECT_EQ(shownBy("arm"), flag);
}

TEST_F(SkeletonNodeTest, ALoopCompletesOnceAPassUntilItIsBroken)
{
    node->setAnimation(0, "slide", true)->listeners.onComplete = record("entry ");
    EXPECT_THAT(update(0.75), IsEmpty());
    // 0.75 + 0.5 passes the end of the one-second slide once and leaves 0.25 on the next pass. The
    // entry's own listener is called before the state's.
    EXPECT_THAT(update(0.5), ElementsAre("entry slide", "complete slide"));
    EXPECT_FLOAT_EQ(bone("arm").x, 125);

    node->breakTrack(0);
    // Breaking a track that plays nothing must do no harm.
    node->breakTrack(7);
    // A broken loop finishes the pass it is in: 0.25 + 0.5 is still inside it, the next 0.5
    // completes it, and from then on the last pose holds.
    EXPECT_THAT(update(0.5), IsEmpty());
    EXPECT_THAT(update(0.5), ElementsAre("entry slide", "complete slide"));
    EXPECT_THAT(update(5), IsEmpty());
    EXPECT_FLOAT_EQ(bone("arm").x, 170);
}

TEST_F(SkeletonNodeTest, AQueuedEntryStartsItsDelayAfterTheCompletionAndLosesNoTime)
{
    for (const bool firstLoops : {false, true}) {
        node->setAnimation(0, "turn", firstLoops);
        node->addAnimation(0, "slide", true, 0.25);
        // Throws away what replacing the previous round's animation may have reported.
        update(0);
        EXPECT_THAT(update(0.625), ElementsAre("complete turn"));
        EXPECT_THAT(update(0.0625), IsEmpty());
        // The turn completes at 0.5 and the delay of 0.25 puts the start of the slide at 0.75.
        // This update ends at 1.0, so the slide must already be 0.25 in.
        EXPECT_THAT(update(0.3125), ElementsAre("end turn"));
        EXPECT_FLOAT_EQ(node->getState().current(0)->time(), 0.25);
    }
}

TEST_F(SkeletonNodeTest, AnEntryQueuedBehindAFinishedOneStartsFromItsBeginning)
{
    node->setAnimation(0, "turn", false);
    update(10);
    node->addAnimation(0, "slide", false);
    EXPECT_THAT(update(0.125), ElementsAre("end turn"));
    // The long wait after the turn's end is not charged to the slide, which has played just this
    // update's 0.125.
    EXPECT_FLOAT_EQ(node->getState().current(0)->time(), 0.125);
}

TEST_F(SkeletonNodeTest, SettingDropsTheQueueUnlessTheAnimationIsMissing)
{
    node->setAnimation(0, "turn", false);
    node->addAnimation(0, "slide", false);
    test::LogCapture log;
    EXPECT_EQ(node->setAnimation(0, "dance", false), nullptr);
    EXPECT_TRUE(log.contains("dance"));
    // The failed call ended nothing: the turn is still current, and its end is reported below when
    // shine replaces it.
    EXPECT_THAT(update(0), IsEmpty());

    node->setAnimation(0, "shine", false);
    EXPECT_THAT(update(2), ElementsAre("end turn", "complete shine"));
    // Had the queued slide survived, it would have started after shine and reported here.
    EXPECT_THAT(update(2), IsEmpty());
}

TEST_F(SkeletonNodeTest, AnEmptyAnimationCompletesOnceAndARestartingListenerDoesNotRecurse)
{
    node->setAnimation(0, "still", true);
    node->advance(1);
    EXPECT_THAT(update(0), IsEmpty());
    EXPECT_THAT(update(1), ElementsAre("complete still"));
    EXPECT_THAT(update(1), IsEmpty());

    int restarts = 0;
    node->getState().listeners = {.onComplete = [&](TrackEntry*) {
        ++restarts;
        node->setAnimation(0, "still", false);
        // Updating from inside the callback could complete the new entry at once and call this
        // listener again without end. The count must stay at 1.
        node->update(1);
    }};
    node->setAnimation(0, "still", false);
    update(1);
    EXPECT_EQ(restarts, 1);
}

TEST_F(SkeletonNodeTest, ItRunsAtItsTimeScaleInTheSceneAndAListenerMayRemoveIt)
{
    const engine::WeakPtr<SkeletonNode> watched = add(SkeletonNode::create(data));
    watched->setTimeScale(2);
    watched->setAnimation(0, "slide", true);
    watched->getState().listeners.onComplete = [&](TrackEntry*) {
        // Empties the listeners that hold this very callback and then drops the node, so both may
        // go while the call is still running.
        watched->getState().listeners = {};
        watched->removeFromParent();
    };
    step(28);
    EXPECT_TRUE(watched);
    // At double speed the one-second slide completes within these four steps. The scene held the
    // node, so its removal there frees it.
    step(4);
    EXPECT_FALSE(watched);
}

TEST_F(SkeletonNodeTest, ACallersTimelineSeesEachStep)
{
    using Steps = std::vector<std::pair<float, float>>;
    struct Probe : Timeline {
        explicit Probe(Steps& steps) : Timeline(kFirstCustomType), steps(steps) {}
        void apply(Skeleton&, float lastTime, float time) const override { steps.emplace_back(lastTime, time); }
        // A reference to the test's local list, so the timeline must not be applied once the test
        // body has ended.
        Steps& steps;
    };
    Steps steps;
    // Added to the data the node already shares, so the existing node plays it too.
    data->findAnimation("slide")->add<Probe>(steps);
    node->setAnimation(0, "slide", true);
    update(0.75);
    update(0.5);
    // The first step has a last time of -1, which lies before a key at 0. After the loop wraps,
    // the last time 0.75 is greater than the time 0.25.
    EXPECT_EQ(steps, (Steps{{-1, 0.75}, {0.75, 0.25}}));
}

} // namespace
