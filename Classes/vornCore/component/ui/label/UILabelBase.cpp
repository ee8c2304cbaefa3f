/*
 * Shared ground of the text controls: it looks up texts and font files for the current language
 * and turns a control's stored values into settings of an engine label. A subclass builds its
 * label, styles it with `applyShadowAndSpacing`, then hands it over through `adoptLabel`. Until
 * then `_label` is null, and the setters skip it or fall back to the layout rectangle.
 */
#include "vornCore/component/ui/label/UILabelBase.h"

#include "vornCore/component/language/MultiLanguageManager.h"

namespace cc {
namespace {

// Places relative to the `first` that a subclass passes. The shadow's offset is a point and fills
// both 2 and 3, so the blur comes at 4. With `first` at 8, the wrap flag is value 15.
enum Offset {
    kShadow,
    kShadowColor,
    kShadowOffset,
    kShadowBlur = 4,
    kStrike,
    kUnderline,
    kWrap,
    kKerning,
    kLineSpacing
};

} // namespace

std::string UILabelBase::translate(const std::string& text)
{
    return MultiLanguageManager::getInstance().getString(text, MultiLanguageManager::InterpretDataType::UI, true);
}

std::string UILabelBase::localFont(const std::string& file)
{
    return MultiLanguageManager::getInstance().getCurrentLanguageFontPath(file);
}

void UILabelBase::applyShadowAndSpacing(engine::Label& label, const ControlValues& values, int first, float wrapWidth)
{
    if (values.flag(first + kShadow))
        label.enableShadow(values.color(first + kShadowColor), values.integerPoint(first + kShadowOffset),
                           float(values.integer(first + kShadowBlur)));
    // Underline wins when both lines are set.
    if (values.flag(first + kUnderline))
        label.enableUnderline();
    else if (values.flag(first + kStrike))
        label.enableStrikethrough();

    const bool wraps = values.flag(first + kWrap);
    label.enableWrap(wraps);
    label.setMaxLineWidth(wraps ? wrapWidth : 0);
    label.setAdditionalKerning(values.number(first + kKerning));
    label.setLineSpacing(values.number(first + kLineSpacing));
}

void UILabelBase::adoptLabel(engine::Label* label, const ControlValues& values)
{
    addChild(_label = label);
    applyCommonValues(values);
}

void UILabelBase::setString(const std::string& text)
{
    if (_label)
        _label->setString(translate(text));
}

void UILabelBase::updateContentSize()
{
    if (_label)
        setContentSize(_label->getContentSize());
}

void UILabelBase::setAnchorType(UIAnchorType type)
{
    if (!_label) {
        UIBase::setAnchorType(type);
        return setContentSize(getLayoutRect().size);
    }
    placeByAnchorType(type);

    using H = engine::TextHAlignment;
    using V = engine::TextVAlignment;
    const engine::Vec2 anchor = getAnchorFraction(type).value_or(engine::Vec2(.5f));
    _label->setAnchorPoint(anchor);
    // The fractions are compared exactly: (0, 1) gives left and top, and what lies between the
    // edges is centred.
    _label->setAlignment(anchor.x == 0   ? H::Left
                         : anchor.x == 1 ? H::Right
                                         : H::Center,
                         anchor.y == 0   ? V::Bottom
                         : anchor.y == 1 ? V::Top
                                         : V::Center);
}

} // namespace cc
