#include "vornCore/component/ui/value/UIJoyStickWithFourButton.h"

#include "vornCore/component/ui/box/UIAnimations.h"

#include <cmath>

namespace cc {
namespace {

enum Value { kSectors = 4, kLeastStrengths = 12 };
enum ActionOffset { kStick = 1, kFirstLamp };

} // namespace

UIJoyStickWithFourButton::UIJoyStickWithFourButton(const std::string& form, const std::string& element,
                                                   const UISourceControlData& data)
{
    const ControlValues values(data);
    const LayoutAnimation base = LayoutValues(form, element).firstAnimation();
    initFromData(form, element, values, {base.uiAniID, base.action + kStick});

    for (int index = 0; Lamp & lamp : _lamps) {
        const int offAction = base.action + kFirstLamp + 2 * index;
        const engine::Vec2 sector = values.integerPoint(kSectors + 2 * index);
        lamp = {addLayoutPlayer(*this, {base.uiAniID, offAction}), offAction, sector.x, sector.y,
                values.integer(kLeastStrengths + index)};
        ++index;
    }
}

bool UIJoyStickWithFourButton::isDirectionOn(int direction) const
{
    const Lamp* lamp = elementAt(_lamps, direction);
    return lamp && isTouching() && getStrength() >= lamp->leastStrength &&
           std::abs(std::remainder(getDegree() - lamp->centerDegree, 360.f)) <= lamp->halfWidth;
}

void UIJoyStickWithFourButton::update(float seconds)
{
    UIJoyStick::update(seconds);
    for (int index = 0; index < std::ssize(_lamps); ++index)
        if (const Lamp& lamp = _lamps[size_t(index)]; lamp.player)
            lamp.player->getPlayer()->setActionID(lamp.offAction + isDirectionOn(index), false, 0);
}

} // namespace cc
