/*
 * Puts AniPlayer, the node that wraps either a clip player or a skeleton player, through creation,
 * reset, cloning and destruction. The fixture's assets are written and loaded before a test body
 * runs, because creation looks animations up there by name or index. A reset takes effect partly
 * at once and partly on the next step, so checks before and after step() are not interchangeable.
 * Weak pointers show when a player or node is really freed.
 */
#include "vornCore/component/animation/AniPlayer.h"

#include "tests/support/LogCapture.h"
#include "tests/vornCore/animation/AnimationAssets.h"

namespace {

using namespace cc;
using Assets = test::AnimationAssets;

class AniPlayerTest : public test::Stage {
protected:
    Assets assets;
};

TEST_F(AniPlayerTest, TheFilesDecideThePlayer)
{
    test::LogCapture log;
    const AniPlayer* flip = AniPlayer::create("flip", 0);
    const AniPlayer* other = AniPlayer::create("other", 0);
    const AniPlayer* puppet = AniPlayer::create(Assets::kPuppet, 0);
    ASSERT_TRUE(flip && other && puppet);
    EXPECT_EQ(flip->getPlayerType(), AniPlayerType::Clip) << "though it has extras too";
    EXPECT_EQ(other->getPlayer()->getAniID(), Assets::kOtherClip);
    EXPECT_EQ(puppet->getPlayerType(), AniPlayerType::Rig);
    // An ID of -1 is refused without counting as a missing asset. The two refusals further down, a
    // skeleton without extras and index 4 in a list of four, bring the count from 0 to 2.
    EXPECT_EQ(AniPlayer::create(-1, 0), nullptr);
    EXPECT_EQ(engine::getMissingAssetCount(), 0);

    assets.write("EFFECT/bare.json", assets.kSkeleton);
    assets.write("EFFECT/bare.atlas", assets.kAtlas);
    EXPECT_EQ(AniPlayer::create("bare", 0), nullptr);
    EXPECT_EQ(AniPlayer::create(Assets::kOtherPuppet + 1, 0), nullptr);
    EXPECT_EQ(engine::getMissingAssetCount(), 2);
}

TEST_F(AniPlayerTest, AResetSwapsThePlayerOnlyForAnotherKind)
{
    AniPlayer* node = AniPlayer::create(Assets::kFlip, 0);
    ASSERT_TRUE(node);
    add(node);
    const engine::WeakPtr<BaseAniPlayer> clip = node->getPlayer();
    // Going from clip to clip keeps the player object and postpones the reload: the action count
    // is still flip's 3 here and becomes other's 1 after the step.
    node->resetAnimation({Assets::kOtherClip, 0});
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->getActionCount(), 3);
    step();
    EXPECT_EQ(node->getPlayer(), clip);
    EXPECT_EQ(clip->getActionCount(), 1);

    // A skeleton needs another kind of player, so the type changes and the old player is hidden
    // immediately, but that player is freed no later than the next step.
    node->resetAnimation({Assets::kPuppet, 0});
    EXPECT_EQ(node->getPlayerType(), AniPlayerType::Rig);
    EXPECT_FALSE(clip->isVisible());
    step();
    EXPECT_FALSE(clip);

    // After a reset to default settings the node must still accept setters: the colour reads back
    // as white, not the black just set, and there is nothing to clone.
    node->resetAnimation({});
    node->setColor(engine::Color3B::black());
    node->setPlayOverFunction([](void*) {});
    EXPECT_EQ(node->getColor(), engine::Color3B::white());
    EXPECT_EQ(node->clone(true), nullptr);
}

TEST_F(AniPlayerTest, APostedResetDoesNotOutliveItsNodeOrALaterReset)
{
    for (const auto& [from, to] : {std::pair(Assets::kFlip, Assets::kOtherClip),
                                   {Assets::kFlip, Assets::kPuppet},
                                   {Assets::kPuppet, Assets::kOtherPuppet}}) {
        const engine::WeakPtr<AniPlayer> node = AniPlayer::create(from, 0);
        ASSERT_TRUE(node) << from;
        node->resetAnimation({to, 0});
        // The node was not added to the stage, so draining the pool destroys it while its reset is
        // still pending. The step that follows must not touch it.
        engine::drainReleasePool();
        EXPECT_FALSE(node);
        step();
    }

    AniPlayer* node = AniPlayer::create(Assets::kFlip, 0);
    ASSERT_TRUE(node);
    add(node);
    // Two resets are pending before one step; the later one has to win, whatever order they are
    // carried out in.
    node->resetAnimation({Assets::kOtherClip, 0});
    node->resetAnimation({Assets::kFlip, 0});
    step();
    ASSERT_TRUE(node->getPlayer());
    EXPECT_EQ(node->getPlayer()->getAniID(), Assets::kFlip);
}

TEST_F(AniPlayerTest, ACloneKeepsTheSettings)
{
    AniPlayer* node = AniPlayer::create(Assets::kFlip, Assets::kWalk, 0, false, AniPlayState::Once);
    ASSERT_TRUE(node);
    node->setScale(2, 3);
    node->setRotation(30);
    node->getPlayer()->setSequenceID(2);
    node->getPlayer()->setSuitChange(0, 0);
    node->getPlayer()->setPauseWhenHidden(true);

    const AniPlayer* copy = node->clone(true);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getScaleY(), 2);
    EXPECT_EQ(copy->getRotation(), 30);
    EXPECT_EQ(copy->getPlayer()->getSequenceID(), 2);
    EXPECT_EQ(copy->getPlayer()->getPlayState(), AniPlayState::Once);
    EXPECT_EQ(copy->getPlayer()->getSuitChangeID(0), 0);
    EXPECT_FALSE(copy->getPlayer()->isSelfUpdate());
    EXPECT_FALSE(copy->getPlayer()->isPauseWhenHidden());
}

} // namespace
