#include "screens/forms/UIFormTeach.h"

#include "screens/Effects.h"
#include "screens/forms/FormTools.h"
#include "vornCore/component/runData/RDTeachData.h"
#include "vornCore/component/ui/box/UIAniBox.h"
#include "vornCore/component/ui/label/UILabelBase.h"

namespace vorn {
namespace {

constexpr const char* kCloseButton = "bt1";
constexpr int kCloseAction = 260;

enum PresenterAnimation { kCheer = 12, kArrive = 13, kWait = 14 };

} // namespace

UIFormTeach::UIFormTeach(cc::CustomControlCreateFuncParameters&& parameters)
{
    initWith(std::move(parameters));
}

// The level waits for this pop-up to go, so there is a way out whatever its layout lacks.
void UIFormTeach::initWithTeachData(const Teach* teach)
{
    cc::UIBase* close =
        forms::onFirstTap(*this, kCloseButton, [this] { forms::runGameAction(*this, kCloseButton, kCloseAction); });
    if (!close || !teach)
        return cc::UIManager::getInstance().removePopUpFormByName(getFormName());

    if (auto* label = findElement<cc::UILabelBase>("tb1"))
        label->setString(teach->text);
    auto* presenter = findElement<cc::UIAniBox>("or6");
    // Each of the presenter's turns plays once, and then its wait again and again, so that it never stands still.
    effects::playOnceThenAgain(presenter, kArrive, kWait);

    forms::conceal(close);
    const int lesson = teach->anim.actionID;
    // The layout has the picture play once, and hold its end for the player to read.
    effects::playAsLaidOut(findElement<cc::UIAniBox>("or5"), lesson, [=] {
        effects::playOnceThenAgain(presenter, kCheer, kWait);
        forms::reveal(close);
    });
}

} // namespace vorn
