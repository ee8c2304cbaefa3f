/*
 * Checks the skeleton player through an AniPlayer node: its speed, the end of an action, its
 * boxes, and what carries over when another skeleton is loaded. Actions are looked up in the
 * extras' list, so an index outside it leaves the player without a new animation, and several
 * tests cover that state. The end of an action is observed in two ways, by the isOver flag and by
 * a play-over function that counts its calls.
 */
#include "vornCore/component/animation/rig/RigAniPlayer.h"

#include "engine/rig/SkeletonNode.h"
#include "tests/vornCore/animation/AnimationAssets.h"
#include "vornCore/component/animation/AniPlayer.h"

namespace {

using namespace cc;
using namespace engine;
using namespace test;
using Assets = AnimationAssets;

class RigPlayerTest : public GLStage {
protected:
    /// How many frames' worth the animation moves on in that many frames.
    int framesPlayedIn(int frames)
    {
        const rig::TrackEntry* entry = player->getSkeletonNode()->getState().current(0);
        const float before = entry->time();
        while (frames-- > 0) {
            Director::getInstance().drawScene();
            step();
        }
        return int(std::lround((entry->time() - before) / kFrameTime));
    }

    Assets assets;
    // Members are initialised in order: the files must exist before the node is created, and the
    // node before its player is fetched. The cast holds because kPuppet is a skeleton.
    AniPlayer* node = add(AniPlayer::create(Assets::kPuppet, Assets::kSlide));
    RigAniPlayer* player = static_cast<RigAniPlayer*>(node->getPlayer());
};

TEST_F(RigPlayerTest, RateFreezeAndHidingGovernItsSpeed)
{
    player->setPlayRate(2);
    EXPECT_EQ(framesPlayedIn(3), 6);
    player->setExDuration(3);
    // The hold of 3 lasts six frames here; the seventh moves on at double rate again.
    EXPECT_EQ(framesPlayedIn(6), 0);
    EXPECT_EQ(framesPlayedIn(1), 2);

    node->setVisible(false);
    // Hiding alone does not stop the skeleton; that takes the pause setting, and the step after
    // each change lets it take effect before measuring.
    EXPECT_EQ(framesPlayedIn(1), 2);
    player->setPauseWhenHidden(true);
    step();
    EXPECT_EQ(framesPlayedIn(5), 0);
    node->setVisible(true);
    step();
    // Time spent hidden is not caught up: two frames at double rate give 4.
    EXPECT_EQ(framesPlayedIn(2), 4);
}

TEST_F(RigPlayerTest, PlayingOnceSetsOverUnlessAFunctionTakesItsPlace)
{
    player->setPlayState(AniPlayState::Once, true);
    stepSeconds(0.75);
    // Naming the running action again, without force, must not restart it. The slide is longer
    // than 0.75 seconds, so after a restart it could not be over half a second later.
    player->setActionID(Assets::kSlide, false, 0);
    EXPECT_FALSE(player->isOver());
    stepSeconds(0.5);
    EXPECT_TRUE(player->isOver());

    // Even an action with no length reports to a function that is set after its start.
    int calls = 0;
    player->setActionID(Assets::kStill, true, 0);
    node->setPlayOverFunction([&](void* entry) { calls += entry != nullptr; });
    stepSeconds(2);
    EXPECT_EQ(calls, 1);
    // With a function set, the end of a listed action goes to that function and the flag stays
    // clear.
    EXPECT_FALSE(player->isOver());
}

TEST_F(RigPlayerTest, BoxesFollowTheActionAndThePose)
{
    EXPECT_EQ(player->getActionCount(), 3);
    EXPECT_EQ(node->getCollisionBox(), Rect(0, 0, 30, 40));
    player->reset();
    // The content size is taken from the action's collision box when the player is reset.
    EXPECT_EQ(player->getContentSize(), Size(30, 40));

    player->setActionID(Assets::kStill, false, 0);
    EXPECT_EQ(player->getCollisionPolygons("fist"),
              (std::vector<BaseAniPlayer::Polygon>{{{100, 0}, {110, 0}, {100, 10}}}));
    EXPECT_EQ(player->getCollisionPolygons("").size(), 1u);
    EXPECT_TRUE(player->getCollisionPolygons("foot").empty());
}

TEST_F(RigPlayerTest, WithoutASkeletonItOnlyStoresValues)
{
    // The extras list three actions, so index 9 builds no skeleton and the setters have no child
    // to act on. They must still keep their values.
    BaseAniPlayer* empty = add(AniPlayer::create(Assets::kPuppet, 9))->getPlayer();
    empty->setPlayRate(2);
    empty->setFlippedX(true);
    empty->setCustomBlendFunc(BlendFunc::additive());
    empty->breakTrack(0);
    empty->setPlayState(AniPlayState::Once, true);
    empty->setI18nFunc({}, "winter");
    step();
    render();
    EXPECT_EQ(empty->getChildrenCount(), 0);
    EXPECT_EQ(empty->getPlayRate(), 2);
    EXPECT_EQ(empty->getCollisionBox(), Rect());
}

TEST_F(RigPlayerTest, AnUnlistedActionEndsOnceAndALaterListedOneBuildsTheSkeleton)
{
    AniPlayer* waiting = add(AniPlayer::create(Assets::kPuppet, 9));
    BaseAniPlayer* unlisted = waiting->getPlayer();
    unlisted->setPlayState(AniPlayState::Once, true);
    std::string reports;
    waiting->setPlayOverFunction([&](void* entry) { reports += entry ? "entry " : "null "; });
    step();
    step();
    // Two steps but a single report, with a null entry because no track played. Unlike a listed
    // action, this one sets the over flag even though a function is present.
    EXPECT_EQ(reports, "null ");
    EXPECT_TRUE(unlisted->isOver());

    // The Once state and the function set earlier must reach the skeleton that is built now, whose
    // end is reported with a real entry.
    unlisted->setActionID(Assets::kSlide, false, 0);
    EXPECT_FALSE(unlisted->isOver());
    EXPECT_EQ(unlisted->getChildrenCount(), 1);
    EXPECT_EQ(unlisted->getContentSize(), Size(30, 40));
    stepSeconds(2);
    EXPECT_EQ(reports, "null entry ");
}

TEST_F(RigPlayerTest, AnUnlistedActionAfterAListedOneEndsOnceToo)
{
    player->setPlayState(AniPlayState::Once, true);
    stepSeconds(2);
    ASSERT_TRUE(player->isOver());
    player->setActionID(9, false, 0);
    // The new action clears the flag left by the slide and ends on the next step, not within the
    // call.
    EXPECT_FALSE(player->isOver());
    step();
    EXPECT_TRUE(player->isOver());

    int reports = 0;
    player->setActionID(Assets::kSlide, false, 0);
    node->setPlayOverFunction([&](void*) { ++reports; });
    stepSeconds(0.25f);
    player->setActionID(9, false, 0);
    step();
    EXPECT_EQ(reports, 1);
    // The slide stays on screen and runs to its end, but it is no longer the player's action and
    // must not report.
    stepSeconds(2);
    EXPECT_EQ(reports, 1) << "not again when the slide that it still shows ends";
}

TEST_F(RigPlayerTest, ItsPlayOverFunctionHearsTheSkeletonThatTakesOver)
{
    int reports = 0;
    node->setPlayOverFunction([&](void*) { ++reports; });
    // The function was set before the reset and is not set again, so the single report shows that
    // it was carried over.
    node->resetAnimation({.aniID = Assets::kOtherPuppet, .actionID = Assets::kTurn, .state = AniPlayState::Once});
    stepSeconds(1);
    EXPECT_EQ(reports, 1);
}

TEST_F(RigPlayerTest, AnotherSkeletonTakesOverTheCustomBlend)
{
    player->setCustomBlendFunc(BlendFunc::additive());
    node->resetAnimation({Assets::kOtherPuppet, Assets::kStill});
    EXPECT_EQ(player->getSkeletonNode()->getBlendFunc(), BlendFunc::additive());
}

TEST_F(RigPlayerTest, AnotherSkeletonTakesOverMirroredTintedAndSkinned)
{
    node->setPosition(300, 100);
    player->setFlippedX(true);
    // A reset from skeleton to skeleton keeps the player object, so the pointer stays valid. The
    // mirroring is set before it, the skin, colour and opacity after it, and the picture must show
    // them all.
    node->resetAnimation({Assets::kOtherPuppet, Assets::kStill});
    node->setCheckI18nFunc({}, "winter");
    node->setColor({255, 255, 0});
    node->setOpacity(128);
    screenshot("skeletal-player");
    // Mirrored about the node's x of 300, the drawing is centred 100 units to its left.
    EXPECT_EQ(inkBounds().getMidX(), 200);
    EXPECT_THAT(pixel({200, 190}), looksLike({128, 0, 0, 255}));
    EXPECT_THAT(pixel({200, 110}), looksLike(kBlack));
    step();
    // The replaced skeleton must not remain as a second child.
    EXPECT_EQ(player->getChildrenCount(), 1);
}

} // namespace
