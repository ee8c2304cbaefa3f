/*
 * Checks that animation data looked up by id or by name is one shared object, and that a failed
 * lookup is tried again once the file exists.
 */
#include "tests/vornCore/animation/AnimationAssets.h"
#include "vornCore/component/editorData/AnimationData.h"
#include "vornCore/component/editorData/EditorDataManager.h"

using Assets = test::AnimationAssets;

namespace {

TEST(AnimationCaches, ShareWhatLoadedAndRetryWhatDidNot)
{
    const Assets assets;
    cc::EditorDataManager data;
    const auto clip = data.getAnimationDataBy(Assets::kFlip);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "flip");
    EXPECT_EQ(data.getAnimationDataBy("flip"), clip);
    EXPECT_EQ(data.getRigAnimationDataBy(Assets::kPuppet), data.getRigAnimationDataBy("puppet"));

    EXPECT_EQ(data.getAnimationDataBy("late"), nullptr);
    // The copied clip is valid, so the second lookup fails only if the earlier miss was cached.
    assets.write("ANIMATION/late.actor", assets.read("ANIMATION/flip.actor"));
    EXPECT_NE(data.getAnimationDataBy("late"), nullptr);

    EXPECT_EQ(data.getRigAnimationDurationBy(Assets::kPuppet, Assets::kTurn), 0.5f);
    // -1 stands for an unknown action or rig, as 0 could be a real duration.
    EXPECT_EQ(data.getRigAnimationDurationBy(Assets::kPuppet, 99), -1);
    EXPECT_EQ(data.getRigAnimationDurationBy(99, 0), -1);
}

} // namespace
