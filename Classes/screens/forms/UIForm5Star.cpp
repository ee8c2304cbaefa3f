/*
 * Binds the rating pop-up's two buttons, one to the client SDK's rating call and one to the form's
 * out action, after initWith has set the form up.
 */
#include "screens/forms/UIForm5Star.h"

#include "platform/java/ClientSDK.h"
#include "screens/forms/FormTools.h"

namespace vorn {

UIForm5Star::UIForm5Star(cc::CustomControlCreateFuncParameters&& parameters)
{
    initWith(std::move(parameters));
    forms::onTap(*this, "bt2", ClientSDK::rateUs);
    forms::onTap(*this, "bt1", [this] { runOutAction(); });
}

} // namespace vorn
