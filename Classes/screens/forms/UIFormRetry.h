#pragma once

#include "vornCore/component/ui/UICustomBase.h"

class PrePropNode;

namespace vorn {

/// "retry", the pop-up of a lost level: replay it in place, or go back to the world map.
class UIFormRetry : public cc::CreateSimpleT<UIFormRetry, cc::UICustomBase> {
public:
    /// Opens the pop-up for that level, or else goes to the world map.
    static void open(int level);

    explicit UIFormRetry(cc::CustomControlCreateFuncParameters&& parameters);

    /// Call it right after opening.
    void initUI(int level);

private:
    void initReplayButton();
    void initMapButton();

    bool _afterTeaching = false;
    engine::WeakPtr<PrePropNode> _prePropNode;
};

} // namespace vorn
