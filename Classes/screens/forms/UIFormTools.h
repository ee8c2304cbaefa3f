#pragma once

#include "vornCore/component/ui/UICustomBase.h"

namespace vorn {

/// "tools": presents a newly gained kit. The world map decorates it and closes it.
class UIFormTools : public cc::CreateSimpleT<UIFormTools, cc::UICustomBase> {
public:
    explicit UIFormTools(cc::CustomControlCreateFuncParameters&& parameters);
};

} // namespace vorn
