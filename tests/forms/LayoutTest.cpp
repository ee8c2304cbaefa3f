/*
 * Opens the forms one after another on each screen size, checks that their buttons lie inside the
 * window and takes a picture of each. look() does this for the form on top, and lookAndClose()
 * then clears the pop-ups so that the next form starts on an empty layer. Buttons pressed along
 * the way bring up further states of a form.
 */
#include "engine/scene/Director.h"
#include "tests/forms/FormStage.h"
#include "vornCore/component/runData/RDTeachData.h"
#include "vornCore/component/ui/box/UIButton.h"

namespace {

using engine::Size;

/// Shows every form on each class of screen, and leaves the pictures in the build's screenshots/.
class Layout : public test::FormStage, public testing::WithParamInterface<Size> {
protected:
    // GetParam() is static, so it can be read before the base class is constructed.
    Layout() : FormStage(GetParam()) {}

    // Walks the element tree from the given form down. Two opposite corners inside the window are
    // enough, as the area and the window are both upright rectangles.
    static void expectButtonsOnScreen(const cc::UIBase& element)
    {
        const engine::Rect area = element.getTouchRectInWorldTransform();
        const engine::Rect window({}, engine::Director::getInstance().getWinSize());
        if (dynamic_cast<const cc::UIButton*>(&element)) {
            EXPECT_TRUE(window.containsPoint(area.origin) && window.containsPoint(area.origin + area.size.toVec2()))
                << element.getFormName() << ' ' << element.getElementName();
        }
        for (const cc::UIBase* child : element.getElements())
            expectButtonsOnScreen(*child);
    }

    void look(const std::string& name, int frames = 2 * kSecond)
    {
        driver.frames(frames);
        expectButtonsOnScreen(ui().isPopUpFormExit() ? *ui().getTopPopUpForm() : *ui().getFormByName("cover"));
        // Puts the size in the file name, as in form-cover-480x854.png, so that the runs do not
        // overwrite each other's pictures.
        const std::string size = std::to_string(int(GetParam().width)) + 'x' + std::to_string(int(GetParam().height));
        driver.shot(test::screenshotPath("form-" + name + '-' + size + ".png"));
    }
    void lookAndClose(const std::string& name, int frames = 2 * kSecond)
    {
        look(name, frames);
        closeAll();
    }
};

TEST_P(Layout, EveryFormKeepsItsButtonsOnScreen)
{
    look("cover", 6 * kSecond);
    openStandby(2);
    lookAndClose("standby-teaching");
    openRetry(2);
    lookAndClose("retry-teaching");

    user().setTopLevelId(8);
    openStandby(8);
    look("standby-gift", 3 * kSecond);
    driver.press("preprop_ad", "bt1");
    lookAndClose("standby-prize");
    openRetry(8);
    look("retry");
    driver.press("preprop_ad", "bt2");
    lookAndClose("retry-tip", kSecond / 2);
    openWin(1, scoreFor(2, 1));
    lookAndClose("win");
    openOffer();
    lookAndClose("more_5");

    // The form is given this object's address, so it stays in scope until lookAndClose() has
    // removed the form.
    const vorn::Teach guide{
        .anim = {0, 1},
        .text = "Line up four animals to make a striped one. Match it to clear a whole row or column of the board!"};
    vorn::forms::open<vorn::UIFormTeach>("basic_th_1")->initWithTeachData(&guide);
    lookAndClose("guide", 4 * kSecond);
    for (const char* form : {"pause", "setting", "rate_us", "tip_clear"}) {
        ui().popUpFormByName(form);
        lookAndClose(form);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout,
                         testing::Values(Size(480, 854), Size(480, 960), Size(480, 768), Size(640, 854)));

} // namespace
