/*
 * Follows the manager through the life of its forms: main forms that take turns, pop-ups that
 * stack, controls made by custom creators, and refresh callbacks that can be posted. The fixture
 * defines four forms but does not load them, so a test can add its own before load() or show().
 * Building and removing start at once, while out actions and posted calls need time to be stepped
 * before their effect is seen. Several tests destroy forms or owners behind the manager's back to
 * check that it lets go of them.
 */
#include "engine/core/Scheduler.h"
#include "tests/vornCore/ui/UIStage.h"
#include "vornCore/component/ui/UICustomBase.h"
#include "vornCore/component/ui/box/UIButton.h"

using namespace cc;
using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CodedForm : public CreateSimpleT<CodedForm, UICustomBase> {
public:
    explicit CodedForm(CustomControlCreateFuncParameters&& parameters) { initWith(std::move(parameters)); }

    // The creator returns nothing, so the new control has to find its place in the tree while it
    // is being created.
    static void registerAs(const std::string& form, const std::string& element)
    {
        UIManager::getInstance().registUICustomControlCreateFunc(form, element, [](auto&& p) { create(std::move(p)); });
    }
};

// Touching beside the panel closes the form, and the out action delays its removal, which the
// stacking test relies on.
constexpr const char* kPopUp = R"("panel": {"show": "tiles:2", "size": [100, 100], "touch": "modal", "outside": "close",
                                            "enter": "popIn", "out": "popOut"})";

class UIManagerTest : public UIStage {
public:
    UIManagerTest()
    {
        define("a", R"("box": {"enter": "slideIn", "out": "slideOut"})");
        define("b", R"("box": {"out": "slideOut"})");
        define("pop", kPopUp);
        define("other", kPopUp);
    }
};

} // namespace

TEST_F(UIManagerTest, MainFormsAreBuiltOnceAndTakeTurns)
{
    load();
    ui.runWithFormByName("a");
    UIBase* a = ui.getFormByName("a");
    ui.runWithFormByName("b");
    // An unknown name must leave the running form where it is, so "b" is expected on the screen.
    ui.runWithFormByName("unknown");
    stepSeconds(0.2f);
    EXPECT_FALSE(element("box", "a").isInScreen());
    EXPECT_TRUE(element("box", "b").isInScreen());

    ui.runWithFormByName("a");
    stepSeconds(0.2f);
    // The form is the same object as before, hidden and brought back, and it is found in the main
    // layer but not in layer 1.
    EXPECT_EQ(ui.getFormByName("a", UIManager::kEveryLayer), a);
    EXPECT_EQ(ui.getFormByName("a", 1), nullptr);
    EXPECT_EQ(element("box", "a").getPosition(), kCenter + Vec2(100, 0)) << "from its home again";
    EXPECT_FALSE(element("box", "b").isInScreen());

    ui.removeExistFormFromMapByName("a");
    ui.runWithFormByName("a");
    EXPECT_NE(ui.getFormByName("a"), a);
    // Removing the form from the map does not take it out of the layer, so the old "a", "b" and
    // the new "a" are all there. As the old one is still alive, the new one cannot have its
    // address.
    EXPECT_EQ(ui.getMainFormLayer()->getChildrenCount(), 3);
}

TEST_F(UIManagerTest, DestroyedFormsAreForgotten)
{
    load();
    ui.runWithFormByName("a");
    UIBase* lower = ui.popUpFormByName("other");
    // Both forms are removed through the node tree without telling the manager, whose lookups must
    // then fall back to the pop-up below.
    ui.popUpFormByName("pop")->removeFromParent();
    ui.getFormByName("a")->removeFromParent();
    step(2);

    EXPECT_EQ(ui.getFormByName("a"), nullptr);
    EXPECT_EQ(ui.getTopPopUpForm(), lower);
    ui.runWithFormByName("b"); // would run the dead form's out action
    ui.removePopUpForm();
    // The form no longer counts as open as soon as its removal is asked for, with no step in
    // between.
    EXPECT_FALSE(ui.isPopUpFormExit());

    run(Scene::create());
    step();
    EXPECT_EQ(ui.popUpFormByName("pop"), nullptr) << "the layers went with their scene";
}

TEST_F(UIManagerTest, PopUpsStackAndCloseThroughTheirOutActions)
{
    load();
    // Weak pointers do not keep the forms alive, so they show when each one is really destroyed.
    const WeakPtr<UIBase> first = ui.popUpFormByName("pop"), middle = ui.popUpFormByName("other"),
                          last = ui.popUpFormByName("pop");
    // Two open forms have this name, and the topmost of them is the one that goes.
    ui.removePopUpFormByName("pop");
    EXPECT_THAT(ui.getPopUpForms(), ElementsAre(first, middle));
    EXPECT_TRUE(last->isRunning()) << "until the next turn";
    stepSeconds(0.3f);
    EXPECT_FALSE(last);

    // A tap on the panel itself must not close the form.
    tap(kCenter);
    stepSeconds(0.3f);
    EXPECT_EQ(ui.getTopPopUpForm(), middle);
    tap({10, 10}); // outside the topmost, which alone hears it
    stepSeconds(0.3f);
    EXPECT_FALSE(middle);
    EXPECT_THAT(ui.getPopUpForms(), ElementsAre(first));

    // Two steps are enough here, where the closings above were given time for their out actions.
    ui.removeAllPopUpForm();
    step(2);
    EXPECT_FALSE(first);
}

TEST_F(UIManagerTest, TheFirstPopUpBlursTheScreenBehindIt)
{
    show(R"("ground": {"color": "#ff0000", "colorFillsScreen": true},
            "patch": {"color": "#00ff00", "size": [400, 300], "at": [360, 250]},
            "title": {"type": "label", "text": "Behind the glass", "fontSize": 64, "at": [360, 900]})");
    // The patch is centred on (360, 1030) and 400 wide, so it begins at x 160. The first point is
    // 4 outside it, where a blur has to mix red with green.
    const Vec2 besideThePatch{156, 1030}, inThePatch{360, 1030};
    for (int round = 0; round < 2; ++round) { // the second reuses the texture
        ui.popUpFormByName("pop", true);
        stepSeconds(0.5f);
        screenshot("ui-blur");
        EXPECT_GT(pixel(besideThePatch).g, 20);
        EXPECT_GT(pixel(besideThePatch).r, 20);
        // An upside-down copy would have the patch at 1280 - 1030 = 250 and show red here.
        EXPECT_THAT(pixel(inThePatch), looksLike(kGreen)) << "the copy is upright";
        EXPECT_THAT(pixel(kCenter), looksLike(kBlue));

        ui.removePopUpForm();
        stepSeconds(0.5f);
        render();
        EXPECT_THAT(pixel(besideThePatch), looksLike(kRed));
        EXPECT_THAT(pixel(kCenter), looksLike(kRed));
    }

    ui.popUpFormByName("pop");
    // Blur is asked for, but another pop-up is already open, so the screen stays sharp and the
    // point beside the patch is plain red.
    ui.popUpFormByName("other", true);
    stepSeconds(0.5f);
    render();
    EXPECT_THAT(pixel(besideThePatch), looksLike(kRed));
}

TEST_F(UIManagerTest, CustomCreatorsReplaceFormsAndElements)
{
    // The form's own name given as the element replaces the form as a whole, while any other name
    // replaces that one element.
    CodedForm::registerAs("pop", "pop");
    CodedForm::registerAs("main", "bt");
    UIBase* root = show(R"("z": {"elements": {"bt": {"type": "button", "at": [10, 0], "elements": {"icon": {}}}}},
                           "y": {})");
    EXPECT_EQ(root->getElements().front()->getElementName(), "y") << "built in the order of their names";
    // The custom control wraps the ordinary button and does not take its place. The button keeps
    // its children, and the wrapper must not shift them.
    EXPECT_NE(dynamic_cast<CodedForm*>(element<UIButton>("bt").getParent()), nullptr);
    EXPECT_EQ(element("icon").getParent(), &element("bt"));
    EXPECT_EQ(element("icon").getWorldPosition(), kCenter + Vec2(10, 0));

    UIBase* popUp = ui.popUpFormByName("pop");
    ui.popUpFormByName("other");
    // Found by name although another pop-up lies on top. A form of another class gives null, so
    // the template doubles as a check of the type.
    ASSERT_NE(ui.getPopUpForm<CodedForm*>("pop"), nullptr);
    EXPECT_EQ(ui.getPopUpForm<CodedForm*>("pop")->findElement("panel"), popUp->findElement("panel"));
    EXPECT_EQ(ui.getPopUpForm<CodedForm*>("other"), nullptr);
}

TEST_F(UIManagerTest, BuildsSingleControlsAndTakesPreCreatedOnes)
{
    define("main", R"("outer": {"elements": {"inner": {}}}, "odd": {"type": "video", "elements": {"lost": {}}})");
    load();
    // The last argument decides whether the children are built too.
    EXPECT_EQ(ui.createUIControlByName("main", "outer", false)->findElement("inner"), nullptr);
    EXPECT_EQ(ui.createUIControlByName("main", "nobody", true), nullptr);
    // The control exists but is not a button, so the typed call gives null.
    EXPECT_EQ(ui.createUIControlByName<UIButton*>("main", "outer", true), nullptr);

    UIBase* ready = ui.createUIControlByName("main", "outer", true);
    // The control has no parent yet, so the manager has to keep it alive through the step until
    // the form takes it over with its child.
    ui.preCreateUI("main", "outer", ready);
    ui.registerUIControlCreateFunc(19, [](auto&&...) { return nullptr; });
    step();
    ui.runWithFormByName("main");
    EXPECT_EQ(element("inner").getParent(), ready);
    // A creator may return null, and the form must still be built, without the children that would
    // have hung beneath that control.
    EXPECT_EQ(ui.getFormByName("main")->findElement("lost"), nullptr);
    ui.clearAllPreCreateUI();
}

TEST_F(UIManagerTest, PostedRefreshCallsCoalesce)
{
    UIBase* owner = add(UIBase::create());
    ui.registerUIRefreshFunctionWithName("x", owner, [&] { events.push_back("replaced"); });
    // The same name and owner replace the callback above, so "replaced" is never noted. This one
    // posts itself again while it runs, which must not keep it going for ever.
    ui.registerUIRefreshFunctionWithName("x", owner, [&] {
        events.push_back("named");
        ui.callUIRefreshFunctionsWithName("x", true);
    });
    ui.registerUIRefreshFunction(owner, [&] { events.push_back("plain"); });

    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 2; ++i) {
            ui.callUIRefreshFunctionsWithName("x", true);
            ui.callUIRefreshFunctions(true);
        }
        // A direct call runs at once and leaves the posted one pending, so the name appears here
        // and once more after the steps. Each pair of posts gives one call, and the second round
        // shows that posting works again afterwards.
        ui.callUIRefreshFunctionsWithName("x", false);
        EXPECT_THAT(takeEvents(), ElementsAre("named"));
        step(3);
        EXPECT_THAT(takeEvents(), ElementsAre("named", "plain"));
    }
}

TEST_F(UIManagerTest, APostedCallThatAHostDroppedHoldsBackNoLaterOne)
{
    UIBase* owner = add(UIBase::create());
    ui.registerUIRefreshFunctionWithName("x", owner, [&] { events.push_back("named"); });
    ui.registerUIRefreshFunction(owner, [&] { events.push_back("plain"); });
    ui.callUIRefreshFunctionsWithName("x", true);
    ui.callUIRefreshFunctions(true);
    // Drops the posted calls before they could run. If the manager went on taking them for
    // pending, the posts below would be swallowed.
    Scheduler::getInstance().clear(); // the game ends before the next turn

    ui.callUIRefreshFunctionsWithName("x", true);
    ui.callUIRefreshFunctions(true);
    step(2);
    EXPECT_THAT(takeEvents(), ElementsAre("named", "plain"));
}

TEST_F(UIManagerTest, RefreshCallbacksEndWithTheirOwners)
{
    const auto listen = [&](UIBase* owner, std::function<void()> function) {
        ui.registerUIRefreshFunctionWithName("x", owner, function);
        ui.registerUIRefreshFunction(owner, function);
    };
    // Held by a reference, so its callbacks have to end because it left the tree and not because
    // it was destroyed.
    const RefPtr<UIBase> leaves = add(UIBase::create());
    listen(leaves, [&] { events.push_back("left"); });
    // This owner is never added to anything, and its callbacks must be gone after the step.
    listen(UIBase::create(), [&] { events.push_back("never entered"); });
    leaves->removeFromParent();
    step();
    ui.callUIRefreshFunctionsWithName("x", false);
    ui.callUIRefreshFunctions(false);
    EXPECT_THAT(takeEvents(), IsEmpty());

    // Whichever is called first takes all of them off the list that is being walked.
    for (int i = 0; i < 3; ++i)
        listen(add(UIBase::create()), [&] {
            // Takes away the callback's own owner while it runs. The next line still uses what the
            // lambda captured, so the function being called has to outlive its removal from the
            // list.
            scene().removeAllChildren();
            events.push_back("called");
        });
    ui.callUIRefreshFunctionsWithName("x", false);
    EXPECT_THAT(takeEvents(), ElementsAre("called"));
}

TEST_F(UIManagerTest, OnlyNamedCallbacksSurviveANewUISystem)
{
    // The owner stays in the scene throughout, so whatever stops being called was dropped by the
    // manager.
    UIBase* owner = add(UIBase::create());
    const auto callAll = [&] {
        ui.callUIRefreshFunctionsWithName("x", false);
        ui.callUIRefreshFunctions(false);
        ui.callSpecialUIRefreshFunctions("f", "e");
        return takeEvents();
    };
    ui.registerUIRefreshFunctionWithName("x", owner, [&] { events.push_back("named"); });
    ui.registerUIRefreshFunction(owner, [&] { events.push_back("plain"); });
    ui.registerSpecialUIRefreshFunction("f", "e", [&] { events.push_back("special"); });
    EXPECT_THAT(callAll(), ElementsAre("named", "plain", "special"));
    // A new UI system drops the plain and special callbacks. The named ones remain until
    // clearSceneRegistries().
    ui.initUISystem(&scene());
    EXPECT_THAT(callAll(), ElementsAre("named"));
    ui.clearSceneRegistries();
    EXPECT_THAT(callAll(), IsEmpty());
}
