/*
 * Makes the "or3" element visible, if the layout has one, after the form is initialised.
 */
#include "screens/forms/UIFormTools.h"

namespace vorn {

UIFormTools::UIFormTools(cc::CustomControlCreateFuncParameters&& parameters)
{
    initWith(std::move(parameters));
    if (cc::UIBase* stage = findElement("or3"))
        stage->setVisible(true);
}

} // namespace vorn
