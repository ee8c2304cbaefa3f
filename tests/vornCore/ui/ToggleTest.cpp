/*
 * Exercises check boxes, radio groups, tab groups and the tab bar, by touch and by direct calls.
 * The fixture writes a shared style sheet with one switch and a pair of them, plus two small forms
 * that serve as layers; each test then adds its own controls with show(). Choosing a tab builds or
 * brings back a layer, and isShown() tells from the place of the layer's page whether it is on the
 * screen. Since layers and boxes move by actions, time has to be stepped before their places are
 * read.
 */
#include "tests/vornCore/ui/UIStage.h"
#include "vornCore/component/ui/toggle/UICheckBox.h"
#include "vornCore/component/ui/toggle/UIDynamicCheckBoxGroup.h"
#include "vornCore/component/ui/toggle/UIMultiLayerCheckBoxGroup.h"

using namespace cc;
using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ToggleTest : public UIStage {
public:
    ToggleTest()
    {
        assets.source("forms/styles/test.json", R"({
            "switch": {"type": "checkBox", "show": "tiles:0", "checked": "tiles:1", "size": [100, 100]},
            "pair": {"elements": {"left": {"style": "switch", "at": [-100, 0], "startChecked": true},
                                  "right": {"style": "switch", "at": [100, 0]}}}})");
        // Each page gets an out action, because a layer that did not move away could not be told
        // from one that is shown.
        for (const char* layer : {"one", "two"})
            define(layer, R"("page": {"at": [100, 100], "out": "slideOut"})");
    }

    bool isChecked(const std::string& name) { return element<UICheckBox>(name).isChecked(); }

    const Vec2 left = kCenter - Vec2(100, 0), right = kCenter + Vec2(100, 0);
};

// Accepts null for a layer that has not been built. The page's home is y 1280 - 100 = 1180, and
// the comparison is exact, so a page still on its way does not count as shown.
bool isShown(UIBase* layer)
{
    return layer && layer->findElement("page")->getWorldPosition() == Vec2(100, 1180);
}

} // namespace

TEST_F(ToggleTest, ACheckBoxTogglesAndWaitsForItsAction)
{
    show(R"("box": {"style": "switch", "check": "slideIn"})");
    auto& box = element<UICheckBox>("box");
    box.onCheckChanged += note("changed");
    render();
    EXPECT_THAT(pixel(kCenter), looksLike(kRed));
    tap(kCenter);
    // The second tap comes while the check action started by the first is still running and is
    // ignored, so the box stays checked and one event is noted.
    tap(kCenter);
    render();
    EXPECT_THAT(pixel(kCenter), looksLike(kGreen));
    EXPECT_THAT(takeEvents(), ElementsAre("changed"));

    // When the action has ended, the box has slid 100 to the right, which is why the taps from
    // here on aim at the right side.
    stepSeconds(0.2f);
    // Three calls that must stay silent: setting the state it already has, a tap while user touch
    // is off, and a change made without the callback.
    box.setChecked(true);
    box.setEnableUserTouch(false);
    tap(right);
    box.setCheckedWithoutChangeCallFunc(false);
    EXPECT_THAT(takeEvents(), IsEmpty());
    // The box is already unchecked, but the forced call reports anyway. The tap that follows gives
    // the second event.
    box.setCheckedForce(false);
    box.setEnableUserTouch(true);
    tap(right);
    EXPECT_THAT(takeEvents(), ElementsAre("changed", "changed"));
}

TEST_F(ToggleTest, ARadioGroupKeepsOneMemberChecked)
{
    // Replaces the joined list of members, so the group receives a third name that belongs to no
    // element. It has to be set before show() builds the group.
    controlTexts = {{"left|right|right", "left|right|nobody"}};
    show(R"("group": {"type": "radioGroup", "style": "pair", "members": ["left", "right", "right"]})");
    step();
    element<UICheckBox>("left").onCheckChanged += note("left");
    // Tapping the member that is already checked must not clear it, or the group would have none.
    tap(left);
    EXPECT_TRUE(isChecked("left"));
    tap(right);
    EXPECT_TRUE(isChecked("right"));
    EXPECT_FALSE(isChecked("left"));
    // The left box was unchecked by its group and not by a finger, and its own callback is not
    // told.
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(ToggleTest, TabsBuildTheirLayersOnceAndShowOneAtATime)
{
    controlTexts = {{"left|right|right", "left|right|third"}};
    UIBase* root = show(R"("group": {"type": "tabGroup", "style": "pair", "tabs": ["left", "right", "right"],
                                     "layers": ["one", "two"]})");
    auto& group = element<UIMultiLayerCheckBoxGroup>("group");
    UIBase* one = group.getLayer(0);
    EXPECT_TRUE(isShown(one));
    // A layer is built when its tab is first chosen, so the second does not exist yet.
    EXPECT_EQ(group.getLayer(1), nullptr);

    tap(right);
    stepSeconds(0.2f);
    root->runEnterAction(); // must not bring the first layer back
    EXPECT_FALSE(isShown(one));
    EXPECT_TRUE(isShown(group.getLayer(1)));
    EXPECT_FALSE(isChecked("left"));
    tap(right);
    EXPECT_TRUE(isChecked("right")) << "the shown layer keeps its tab";

    // Three tabs allow the indices 0 to 2, so -1 and 3 are out of range. None of the first three
    // calls may spoil the return to layer 0, which must be the object built at the start.
    for (const int index : {-1, 3, 2, 0}) // the third has no form
        group.setCurrentLayer(index);
    stepSeconds(0.2f);
    EXPECT_EQ(group.getLayer(0), one);
    EXPECT_TRUE(isShown(one));
    root->removeFromParent();
    // Hidden layers are kept from entering through the skip list of the manager. When the group
    // goes, its entries must go too, or a later form of that name would not enter.
    EXPECT_FALSE(ui.isElementSkipEnterAction("two", "two"));
}

TEST_F(ToggleTest, OnlyTheShownLayerLeavesWithItsTabsAndItComesBackWhenChosenAgain)
{
    UIBase* root = show(R"("group": {"type": "tabGroup", "style": "pair", "tabs": ["left", "right"],
                                     "layers": ["one", "two"]})");
    auto& group = element<UIMultiLayerCheckBoxGroup>("group");
    tap(right);
    stepSeconds(0.2f);
    UIBase *one = group.getLayer(0), *two = group.getLayer(1);
    // The first layer has already slid out. If the out action of the tabs reached it as well, it
    // would move on from this place.
    const Vec2 away = one->findElement("page")->getWorldPosition();
    root->runOutAction();
    stepSeconds(0.2f);
    EXPECT_EQ(one->findElement("page")->getWorldPosition(), away);
    EXPECT_FALSE(isShown(two));

    two->outActionList += note("out");
    two->enterActionList += note("enter");
    // Layer 1 is still the current one but has left the screen. Choosing it again runs its out
    // action and then its enter action, which brings the page home.
    group.setCurrentLayer(1);
    EXPECT_THAT(takeEvents(), ElementsAre("out", "enter"));
    EXPECT_FALSE(isChecked("right"));
    stepSeconds(0.2f);
    EXPECT_TRUE(isShown(two));
    EXPECT_EQ(group.getCurrentLayerIndex(), 1);
}

TEST_F(ToggleTest, ATabBarWidensItsSelectedItem)
{
    // The labels copy a hidden one in the same form. There are two layers for three items, the
    // special one having none, and the lone bar has a selected index beyond its single item, which
    // it must survive.
    show(R"("caption": {"type": "label", "color": "#000000", "hidden": true},
            "bar": {"type": "tabBar", "size": [600, 100], "count": 3, "show": "tiles", "special": [2],
                    "normalImage": "ball.png", "selectedImage": "white.png", "specialImage": "bar.png",
                    "icons": [0, 1, 2, 0, 1, 2, 0, 1, 2], "layers": ["one", "two"],
                    "normalIconAt": [0, 110], "selectedIconAt": [0, 130], "specialIconAt": [0, -110],
                    "texts": ["Home", "Shop", "Soon"], "labelLike": ["main", "caption"], "labels": "selected"},
            "lone": {"type": "tabBar", "count": 1, "selected": 5, "at": [0, 0]})");
    auto& bar = element<UIDynamicCheckBoxGroup>("bar");
    const auto slots = [&] {
        std::vector<float> centers;
        for (const auto& item : bar.getItems())
            centers.push_back(item->getPositionX());
        return centers;
    };
    // The selected item takes two shares of the width and the others one: 600 / 4 = 150. The slots
    // run 0 to 300, 300 to 450 and 450 to 600, with centres 150, 375 and 525.
    EXPECT_THAT(slots(), ElementsAre(150, 375, 525));
    EXPECT_TRUE(isShown(bar.getLayer(0)));

    tap({600, 640}); // special
    EXPECT_EQ(bar.getSelectedIndex(), 0);
    // The bar begins at x 60, so this is 380 within it, inside the second slot. The slots then
    // become 0 to 150, 150 to 450 and 450 to 600.
    tap({440, 640});
    stepSeconds(0.4f);
    screenshot("ui-tab-bar");
    EXPECT_THAT(slots(), ElementsAre(75, 300, 525));
    // The border between the first two slots is now at 60 + 150 = 210, with the normal picture to
    // its left and the selected one to its right.
    EXPECT_THAT(pixel({205, 640}), looksLike(kBlue));
    EXPECT_THAT(pixel({215, 640}), looksLike(kWhite));
    // The selected icon is centred at 640 + 130 = 770, and the probe lies 40 above that.
    EXPECT_THAT(pixel({360, 810}), looksLike(kGreen));
    EXPECT_FALSE(bar.getItems()[0]->label->isVisible());
    EXPECT_TRUE(bar.getItems()[1]->label->isVisible());
    EXPECT_TRUE(isShown(bar.getLayer(1)));
    EXPECT_FALSE(isShown(bar.getLayer(0)));
}

TEST_F(ToggleTest, ASpecialItemSelectedFromTheStartIsNoWiderThanTheOthers)
{
    show(R"("bar": {"type": "tabBar", "size": [600, 100], "count": 3, "special": [0], "selected": 0,
                    "normalImage": "ball.png", "selectedImage": "white.png", "specialImage": "bar.png"})");
    std::vector<float> widths, slots;
    for (const auto& item : element<UIDynamicCheckBoxGroup>("bar").getItems()) {
        widths.push_back(item->background->getBoundingBox().size.width);
        slots.push_back(item->getPositionX());
    }
    // The slots are shared out as for any selected item, 300 for the first, but its special
    // picture keeps a single share of 150 in the middle of that slot.
    EXPECT_THAT(widths, ElementsAre(150, 150, 150));
    EXPECT_THAT(slots, ElementsAre(150, 375, 525));
}
