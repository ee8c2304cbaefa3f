/*
 * Wraps the engine's edit box in a control: the constructor creates it in the layout's size and
 * hands it the texts, fonts and input settings from the data. setAnchorType keeps the box in line
 * with the control's anchor.
 */
#include "vornCore/component/ui/value/UIEditBox.h"

namespace cc {
namespace {

using engine::EditBox;
using engine::Vec2;

// clang-format off
enum Value {
    kImage = 3, kText, kPlaceholder, kColor, kPlaceholderColor, kFontSize, kPlaceholderSize, kMaxLength, kInputMode,
    kInputFlag, kReturnType,
};
// clang-format on

} // namespace

UIEditBox::UIEditBox(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    const ControlValues values(data);
    if (!values.string(kImage).empty())
        _editBox = EditBox::create(LayoutValues(form, element).rect().size, values.string(kImage));
    // Without a background image there is no edit box, and the control stays empty and without its
    // layout.
    if (!_editBox)
        return;

    _editBox->setText(values.string(kText));
    _editBox->setPlaceholder(values.string(kPlaceholder));
    _editBox->setFont(float(values.integer(kFontSize)), values.color(kColor));
    _editBox->setPlaceholderFont(float(values.integer(kPlaceholderSize)), values.color(kPlaceholderColor));
    _editBox->setMaxLength(values.integer(kMaxLength));
    _editBox->setInputMode(EditBox::InputMode(values.integer(kInputMode)));
    _editBox->setInputFlag(EditBox::InputFlag(values.integer(kInputFlag)));
    _editBox->setReturnType(EditBox::ReturnType(values.integer(kReturnType)));
    addChild(_editBox);
    initFromLayout(form, element);
    applyCommonValues(values);
}

void UIEditBox::setAnchorType(UIAnchorType type)
{
    if (_editBox) {
        placeByAnchorType(type == UIAnchorType::Right ? UIAnchorType::Center : type);
        const Vec2 fraction = getAnchorFraction(getAnchorType()).value_or(Vec2(.5f));
        // Offsets the box's center from the anchor: for a box of 200 by 40, a fraction of (0, 0)
        // gives (100, 20), and the center gives (0, 0).
        _editBox->setPosition((.5f - fraction) * _editBox->getContentSize().toVec2());
    }
    UIBase::setAnchorType(type);
}

} // namespace cc
