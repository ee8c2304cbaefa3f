#include "screens/forms/UIFormTeach.h"

#include "screens/forms/FormTools.h"
#include "vornCore/component/runData/RDTeachData.h"
#include "vornCore/component/ui/label/UILabelBase.h"

namespace vorn {
namespace {

constexpr const char* kCloseButton = "bt1";
constexpr int kCloseAction = 260;

enum PresenterAnimation { kCheer = 12, kArrive = 13, kWait = 14 };

void present(cc::BaseAniPlayer* presenter, PresenterAnimation animation)
{
    forms::playOnce(presenter, animation, [presenter] { forms::playLoop(presenter, kWait); });
}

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
    cc::BaseAniPlayer* presenter = forms::findPlayer(*this, "or6");
    present(presenter, kArrive);

    cc::BaseAniPlayer* picture = forms::findPlayer(*this, "or5");
    if (!picture)
        return;
    close->setOpacity(0);
    close->setEnableUserTouch(false);
    forms::playOnce(picture, teach->anim.actionID, [=] {
        present(presenter, kCheer);
        forms::reveal(close);
        forms::playLoop(picture, picture->getActionID());
    });
}

} // namespace vorn
