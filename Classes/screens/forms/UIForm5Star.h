#pragma once

#include "vornCore/component/ui/UICustomBase.h"

namespace vorn {

/// "rate_us", the pop-up that asks for a rating. Its on-exit callback is its opener's.
class UIForm5Star : public cc::CreateSimpleT<UIForm5Star, cc::UICustomBase> {
public:
    explicit UIForm5Star(cc::CustomControlCreateFuncParameters&& parameters);
};

} // namespace vorn
