/*
 * Plays one animation, then runs the registered callback and removes the pop-up by its form name.
 */
#include "screens/forms/UIFormNetLoading.h"

#include "engine/core/Scheduler.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/box/UIAniBox.h"

namespace vorn {

UIFormNetLoading::UIFormNetLoading(cc::CustomControlCreateFuncParameters&& parameters)
{
    initWith(std::move(parameters));
    setName("UIFormNetLoading");

    const auto* box = findElement<cc::UIAniBox>("or3");
    if (box && box->getBasePlayer()) {
        box->getBasePlayer()->setActionID(0, true, 0);
        box->getAniPlayer()->setPlayOverFunction([this](void*) { finish(); });
    } else {
        // Posted, not called directly: the opener can register its callback only after this
        // constructor returns.
        engine::post(this, [this] { finish(); });
    }
}

void UIFormNetLoading::finish()
{
    // The member is emptied before the call, so a second finish cannot run the callback again.
    if (const auto callback = std::exchange(_onAnimationEnd, nullptr))
        callback();
    cc::UIManager::getInstance().removePopUpFormByName(getFormName());
}

} // namespace vorn
