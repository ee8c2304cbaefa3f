#pragma once

#include "vornCore/component/ui/UICustomBase.h"

namespace vorn {

/// "loading_2": a waiting overlay that plays one animation and then removes itself.
class UIFormNetLoading : public cc::CreateSimpleT<UIFormNetLoading, cc::UICustomBase> {
public:
    explicit UIFormNetLoading(cc::CustomControlCreateFuncParameters&& parameters);

    /// Called just before the pop-up is removed.
    void registerAniEndCallBack(std::function<void()> callback) { _onAnimationEnd = std::move(callback); }

private:
    void finish();

    std::function<void()> _onAnimationEnd;
};

} // namespace vorn
