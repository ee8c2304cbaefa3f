#include "vornCore/component/ui/value/UISlider.h"

namespace cc {
namespace {

enum Value { kBarImage = 3, kBarColor, kBallImage, kProgressImage, kPercent, kMaxPercent };

} // namespace

UISlider::UISlider(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    const ControlValues values(data);
    initFromLayout(form, element);
    applyCommonValues(values);

    _slider->setContentSize(getContentSize()); // for want of a bar image
    _slider->loadBarTexture(values.string(kBarImage));
    _slider->getBarSprite()->setColor(values.color(kBarColor).rgb());
    _slider->getBarSprite()->setOpacity(values.color(kBarColor).a);
    _slider->loadBallTexture(values.string(kBallImage));
    _slider->loadProgressBarTexture(values.string(kProgressImage));
    _slider->setMaxPercent(values.integer(kMaxPercent));
    _slider->setPercent(values.integer(kPercent));
    addChild(_slider);
}

void UISlider::setEnableUserTouch(bool enable)
{
    UIBase::setEnableUserTouch(enable);
    _slider->setTouchEnabled(enable);
}

} // namespace cc
