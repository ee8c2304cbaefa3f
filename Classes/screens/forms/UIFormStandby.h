#pragma once

#include "vornCore/component/ui/UICustomBase.h"

class PrePropNode;

namespace vorn {

/// "standby", the pop-up before a level: it starts the board scene, or replays the level of a running one.
class UIFormStandby : public cc::CreateSimpleT<UIFormStandby, cc::UICustomBase> {
public:
    /// Opens the pop-up for that level.
    static void open(int level);

    explicit UIFormStandby(cc::CustomControlCreateFuncParameters&& parameters);

    /// Call it right after opening. Nothing calls `callback`.
    void initWithLevelId(int levelId, std::function<void()> callback = {});
    /// While a start animation plays, the back key leaves the pop-up open. There is none at present.
    bool isFlying() const { return false; }

private:
    void showTitles();
    void initFullLook();
    void initTeachingLook();
    void begin();

    int _levelId = 0;
    bool _afterTeaching = false;
    engine::WeakPtr<PrePropNode> _prePropNode;
};

} // namespace vorn
