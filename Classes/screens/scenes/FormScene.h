#pragma once

#include "vornCore/component/scene/BaseScene.h"

namespace cc {
class UIBase;
}

namespace vorn {

/// A scene that shows one main form.
class FormScene : public cc::BaseScene {
protected:
    bool initWithForm(const std::string& form);
    /// The same for a scene that the player works: touches sparkle, and the back key is heard.
    bool initWithForm(const std::string& form, std::function<void()> onBackKey);

    /// Runs the pop-up's out action. False when it is not open.
    static bool closePopUp(const std::string& name);
    /// The pre-level pop-up, unless it is playing its start.
    static cc::UIBase* findIdleStandby();
};

} // namespace vorn
