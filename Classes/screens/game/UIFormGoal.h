#pragma once

#include "vornCore/component/ui/UICustomBase.h"

namespace vorn {

/// "goal", the pop-up that shows a level's targets. Its layout closes it, and its leaving starts play.
class UIFormGoal : public cc::CreateSimpleT<UIFormGoal, cc::UICustomBase> {
public:
    explicit UIFormGoal(cc::CustomControlCreateFuncParameters&& parameters);

    /// Takes the LevelTargetPanel and the in-game form. Call it right after opening.
    void initWithPanel(engine::Node* panel, engine::Node* gameForm);
};

} // namespace vorn
