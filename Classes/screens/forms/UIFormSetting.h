#pragma once

#include "vornCore/component/ui/UICustomBase.h"

namespace vorn {

/// "setting", the world map's pop-up: the sound switches, rating and quitting the app.
class UIFormSetting : public cc::CreateSimpleT<UIFormSetting, cc::UICustomBase> {
public:
    explicit UIFormSetting(cc::CustomControlCreateFuncParameters&& parameters);
};

} // namespace vorn
