#include "engine/rig/SkeletonNode.h"
#include "tests/forms/FormStage.h"
#include "vornCore/component/animation/rig/RigAniPlayer.h"
#include "vornCore/component/runData/RDTeachData.h"
#include "vornCore/component/ui/label/UILabelBase.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class BeforeLevel : public test::FormStage {
protected:
    static std::string textOf(const std::string& popUp, const std::string& label)
    {
        return dynamic_cast<cc::UILabelBase&>(*find(popUp, label)).getString();
    }
};

TEST_F(BeforeLevel, TheTeachingLookStartsTheLevelAndLeavesThePropAlone)
{
    user().setTopLevelId(5);
    game().prevPropId = 2;
    openStandby(3);
    driver.press("standby", "bt4");
    awaitNoPopUp();

    openStandby(3);
    driver.frames(kSecond);
    EXPECT_EQ(textOf("standby", "tb2"), "Level 3");
    EXPECT_FALSE(isTouchable("standby", "bt3") || isTouchable("preprop_ad", "bt1"));
    driver.press("standby", "bt5");
    EXPECT_FALSE(isTouchable("standby", "bt4"));
    awaitScene("board");
    EXPECT_EQ(game().levelId, 3);
    EXPECT_EQ(game().prevPropId, 2);
    EXPECT_TRUE(user().getUserRef().isFirstTimeCreatePrePropNode);
}

TEST_F(BeforeLevel, TheFirstGiftMustBeOpenedAndCostsNoAd)
{
    user().setTopLevelId(6);
    openStandby(6);
    EXPECT_FALSE(user().getUserRef().isFirstTimeCreatePrePropNode);
    driver.frames(kSecond);
    EXPECT_FALSE(isTouchable("preprop_ad", "bt1"));
    driver.frames(3 * kSecond);
    EXPECT_FALSE(isTouchable("standby", "bt3") || isTouchable("preprop_ad", "bt2"));

    driver.press("preprop_ad", "bt1");
    EXPECT_FALSE(isTouchable("preprop_ad", "bt1"));
    driver.press("standby", "bt3");
    EXPECT_THAT(game().prevPropId, AllOf(Ge(1), Le(3)));
    EXPECT_EQ(javaCalls[kInterstitial] + javaCalls["trackEvent"], 0);
}

TEST_F(BeforeLevel, ALaterGiftCostsAnAdAndMayStayShut)
{
    user().setTopLevelId(7);
    user().setIsFirstTimeCreatePrePropNode(false);
    openStandby(2);
    driver.frames(kSecond);
    driver.press("preprop_ad", "bt1");
    driver.frames(kSecond);
    EXPECT_EQ(javaCalls[kInterstitial], 1);
    EXPECT_EQ(javaCalls["trackEvent"], 1);
    driver.press("standby", "bt2");
    awaitNoPopUp();

    game().prevPropId = 3;
    openStandby(2);
    driver.frames(kSecond);
    driver.press("standby", "bt3");
    EXPECT_EQ(game().prevPropId, 0);
    EXPECT_EQ(game().levelId, 2);
}

TEST_F(BeforeLevel, TheGuideClosesOnlyAfterItsPictureHasPlayed)
{
    // A picture that does not exist has nothing to play, and must not hold the level up.
    for (const int picture : {2, -1}) {
        SCOPED_TRACE(picture);
        const vorn::Teach guide{.anim = {0, picture}, .text = "Swap!"};
        bool left = false;
        auto* form = vorn::forms::open<vorn::UIFormTeach>("basic_th_1");
        form->initWithTeachData(&guide);
        form->setOnExitCallback([&] { left = true; });
        driver.frames(2 * kSecond);
        EXPECT_EQ(isTouchable("basic_th_1", "bt1"), picture < 0);
        EXPECT_EQ(textOf("basic_th_1", "tb1"), "Swap!");
        EXPECT_EQ(getAction("basic_th_1", "or5"), picture);

        driver.press("basic_th_1", "bt1");
        awaitNoPopUp();
        EXPECT_TRUE(left);
    }
}

// The picture, and the presenter's wait after its cheer, each play once and hold their end.
TEST_F(BeforeLevel, TheGuidePlaysItsAnimationsOnceAndHoldsTheirEnds)
{
    const vorn::Teach guide{.anim = {0, 1}, .text = "Stripes!"};
    vorn::forms::open<vorn::UIFormTeach>("basic_th_1")->initWithTeachData(&guide);
    driver.waitUntil([] { return isTouchable("basic_th_1", "bt1"); }, "the close button");
    driver.frames(3 * kSecond);
    for (const auto& [box, action] : {std::pair{"or5", 1}, std::pair{"or6", 14}}) {
        const auto& player =
            dynamic_cast<cc::RigAniPlayer&>(*dynamic_cast<cc::UIAniBox&>(*find("basic_th_1", box)).getBasePlayer());
        const engine::rig::TrackEntry* shown = player.getSkeletonNode()->getState().current(0);
        EXPECT_EQ(player.getActionID(), action) << box;
        EXPECT_FALSE(shown->isLooping()) << box;
        EXPECT_EQ(shown->time(), shown->duration()) << box;
    }
}

} // namespace
