#pragma once

#include "vornCore/component/ui/UICustomBase.h"

namespace vorn {

/// "pause", the board's pop-up: the sound switches, quitting to the world map and restarting.
class UIFormPause : public cc::CreateSimpleT<UIFormPause, cc::UICustomBase> {
public:
    explicit UIFormPause(cc::CustomControlCreateFuncParameters&& parameters);
};

} // namespace vorn
