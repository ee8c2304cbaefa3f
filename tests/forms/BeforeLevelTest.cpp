/*
 * Opens the forms that precede a level and checks their looks, their timing and what they pass on
 * to the level. The standby form is opened at different top levels, which decide between its
 * teaching and its full look and how its gift behaves, so a test sets the user's state before it
 * opens the form. The guide form is handed a lesson and followed through its animations, partly
 * frame by frame.
 */
#include "engine/rig/SkeletonNode.h"
#include "tests/forms/FormStage.h"
#include "vornCore/component/animation/rig/RigAniPlayer.h"
#include "vornCore/component/runData/RDTeachData.h"
#include "vornCore/component/ui/label/UILabelBase.h"
#include "world_map/ScrollMap.h"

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
    /// An element of a form that another form holds, wherever it is.
    static cc::UIBase* findHeld(engine::Node& node, const std::string& form, const std::string& name)
    {
        // Children are searched before the node itself, so the deepest match on a branch wins. The
        // result is null when there is none.
        for (engine::Node* child : node.getChildren())
            if (cc::UIBase* found = findHeld(*child, form, name))
                return found;
        auto* element = dynamic_cast<cc::UIBase*>(&node);
        return element && element->getFormName() == form && element->getElementName() == name ? element : nullptr;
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
    // Once the start is under way, the form can no longer be closed.
    EXPECT_FALSE(isTouchable("standby", "bt4"));
    awaitScene("board");
    EXPECT_EQ(game().levelId, 3);
    EXPECT_EQ(game().prevPropId, 2);
    EXPECT_TRUE(user().getUserRef().isFirstTimeCreatePrePropNode);
}

TEST_F(BeforeLevel, OnlyTheFirstLevelAfterTheTeachingOnesWhileNewestMakesItsLongerEntrance)
{
    // Were there 5 teaching levels, first would be 6, and only top 6 with level 6 would make the
    // longer entrance. An older level, or a later top, gets the short one.
    const int first = int(ScrollMap::_forTeachingLevelCount) + 1;
    const struct {
        int top, level;
        bool longer;
    } cases[] = {
        {first, first, true}, {first, first - 1, false}, {first + 1, first + 1, false}, {first + 1, first, false}};
    for (const auto [top, level, longer] : cases) {
        SCOPED_TRACE(testing::Message() << top << " " << level);
        user().setTopLevelId(top);
        openStandby(level);
        driver.frames(1);
        // The longer entrance greets the begin button at its full size, and brings the onlookers up later.
        EXPECT_EQ(find("standby", "bt3")->getScale() == 1, longer);
        // Taken after the first frame. In the longer entrance they still stand there a second
        // later, in the short one they have moved.
        const engine::Vec2 onlookers = find("standby", "or5")->getPosition();
        driver.frames(kSecond);
        EXPECT_EQ(find("standby", "or5")->getPosition() == onlookers, longer);
        ui().removeAllPopUpForm();
        driver.frames(1);
    }
}

TEST_F(BeforeLevel, TheGiftsTapHintShowsUpToLevelTwenty)
{
    // Otherwise the first form could treat its gift as the very first one, which has rules of its
    // own.
    user().setIsFirstTimeCreatePrePropNode(false);
    std::map<int, size_t> children;
    for (const int top : {7, 20, 21}) {
        user().setTopLevelId(top);
        openStandby(top);
        driver.frames(kSecond);
        // The hint is told only by the one child it adds to its holder, which top level 21 lacks.
        children[top] = findHeld(*find("standby", "or7"), "preprop_ad", "or5")->getChildrenCount();
        ui().removeAllPopUpForm();
        driver.frames(1);
    }
    EXPECT_EQ(children[7], children[20]);
    EXPECT_EQ(children[20], children[21] + 1) << "the hint";
}

TEST_F(BeforeLevel, TheFirstGiftMustBeOpenedAndCostsNoAd)
{
    user().setTopLevelId(6);
    openStandby(6);
    // Opening the form uses up the mark of the first gift, before the gift is touched.
    EXPECT_FALSE(user().getUserRef().isFirstTimeCreatePrePropNode);
    driver.frames(kSecond);
    EXPECT_FALSE(isTouchable("preprop_ad", "bt1"));
    driver.frames(3 * kSecond);
    EXPECT_FALSE(isTouchable("standby", "bt3") || isTouchable("preprop_ad", "bt2"));

    driver.press("preprop_ad", "bt1");
    EXPECT_FALSE(isTouchable("preprop_ad", "bt1"));
    driver.press("standby", "bt3");
    EXPECT_THAT(game().prevPropId, AllOf(Ge(1), Le(3)));
    // Neither count can be negative, so a sum of 0 means no ad and no event.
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

    // Stands for a prop of an earlier level. Starting with the gift shut must clear it to 0, or it
    // would go along into this one.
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
        // The form is handed the address of guide, and its callback a reference to left. Both end
        // with this round, so the form has to be closed before.
        const vorn::Teach guide{.anim = {0, picture}, .text = "Swap!"};
        bool left = false;
        auto* form = vorn::forms::open<vorn::UIFormTeach>("basic_th_1");
        form->initWithTeachData(&guide);
        form->setOnExitCallback([&] { left = true; });
        driver.frames(2 * kSecond);
        // Two seconds are too short for picture 2, so its button is still shut, while -1 has
        // opened it.
        EXPECT_EQ(isTouchable("basic_th_1", "bt1"), picture < 0);
        EXPECT_EQ(textOf("basic_th_1", "tb1"), "Swap!");
        EXPECT_EQ(getAction("basic_th_1", "or5"), picture);

        driver.press("basic_th_1", "bt1");
        awaitNoPopUp();
        EXPECT_TRUE(left);
    }
}

// The picture plays once and holds its end. The presenter arrives, and cheers when the picture ends; it plays each of
// these turns once, and its wait at every end of that or of the wait before, so that it keeps moving.
TEST_F(BeforeLevel, TheGuidePictureHoldsItsEndAndThePresenterWaitsOnTheMove)
{
    constexpr int kCheer = 12, kArrive = 13, kWait = 14;
    const vorn::Teach guide{.anim = {0, 1}, .text = "Stripes!"};
    vorn::forms::open<vorn::UIFormTeach>("basic_th_1")->initWithTeachData(&guide);
    const auto playerOf = [](const char* box) -> const cc::RigAniPlayer& {
        return dynamic_cast<cc::RigAniPlayer&>(*dynamic_cast<cc::UIAniBox&>(*find("basic_th_1", box)).getBasePlayer());
    };
    const auto shownBy = [&](const char* box) { return playerOf(box).getSkeletonNode()->getState().current(0); };
    std::vector<int> turns; // each of the presenter's animations as it comes, and again only after another
    const auto noteTurn = [&] {
        // Only changes are noted: 13, 13, 14, 14, 12 becomes 13, 14, 12.
        if (const int action = playerOf("or6").getActionID(); turns.empty() || turns.back() != action)
            turns.push_back(action);
    };
    noteTurn();
    driver.waitUntil(
        [&] {
            noteTurn();
            return isTouchable("basic_th_1", "bt1");
        },
        "the close button");

    int waitsAgain = 0, shown = -1;
    float waited = 0;
    for (int frame = 0; frame < 7 * kSecond; ++frame) {
        driver.frames(1);
        noteTurn();
        const engine::rig::TrackEntry* presenting = shownBy("or6");
        ASSERT_FALSE(presenting->isLooping());
        const int action = playerOf("or6").getActionID();
        // The same wait in two successive frames with its time gone back, say from 1.98 to 0.01,
        // has started anew. Asking for the wait in the frame before keeps the change from the
        // cheer out of the count.
        waitsAgain += action == kWait && shown == kWait && presenting->time() < waited;
        shown = action;
        waited = presenting->time();
    }
    EXPECT_THAT(turns, testing::ElementsAre(kArrive, kWait, kCheer, kWait));
    // A cheer of up to 3 s leaves room for restarts 2 and 4 s after the first wait begins.
    EXPECT_GE(waitsAgain, 2) << "in 7 s of waits of 2 s";

    const engine::rig::TrackEntry* lesson = shownBy("or5");
    EXPECT_EQ(playerOf("or5").getActionID(), 1);
    EXPECT_FALSE(lesson->isLooping());
    // Equal, not just close: the time stops at the duration instead of running past it.
    EXPECT_EQ(lesson->time(), lesson->duration());
}

} // namespace
