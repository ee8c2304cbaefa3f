#pragma once

#include "engine/widget/Slider.h"
#include "vornCore/component/ui/UIBase.h"

namespace cc {

/// The engine's slider as a control.
class UISlider : public CreateSimpleT<UISlider, UIBase> {
public:
    UISlider(const std::string& form, const std::string& element, const UISourceControlData& data);

    engine::Slider* getSlider() const { return _slider; }
    void setEnableUserTouch(bool enable) override;

private:
    engine::RefPtr<engine::Slider> _slider = engine::Slider::create();
};

} // namespace cc
