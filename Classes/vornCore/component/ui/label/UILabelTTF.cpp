/*
 * Builds a text label from a control's values, in an outline font or the system's, depending on
 * the current language. The constructor and the static factory both go through `createLabel`,
 * which picks the font and size and then adds the styles. A control with its own font keeps the
 * file's name in `_fontFile`, so that `setString` can look up the language's font again.
 */
#include "vornCore/component/ui/label/UILabelTTF.h"

#include "vornCore/component/base/Tools.h"
#include "vornCore/component/language/MultiLanguageManager.h"

#include <algorithm>

namespace cc {
namespace {

// clang-format off
enum Value {
    kText = 3, kFont, kFontSize, kColor, kBold, kItalics, kGlow, kGlowColor, kOutline, kOutlineColor, kOutlineSize,
    kShadowAndSpacing, kSystemFont = 24, kOwnFontLanguages, kSystemFontSizes,
};
// clang-format on

/// What follows the current language's tag in a list of the control's, beginning with the tag; empty without one.
std::vector<std::string> fromCurrentLanguage(const ControlValues& values, Value position)
{
    if (!values.has(kSystemFontSizes) || values.string(position).size() < 2)
        return {};
    // With the parts a, 20, b, 18 and the current tag b, the result is b, 18. A tag that is not
    // found gives an empty result.
    const std::vector<std::string> parts = values.list(position);
    return {std::ranges::find(parts, MultiLanguageManager::getInstance().getCurrentLanguageTag()), parts.end()};
}

bool usesSystemFont(const ControlValues& values)
{
    return values.flag(kSystemFont) && fromCurrentLanguage(values, kOwnFontLanguages).empty();
}

int systemFontSize(const ControlValues& values)
{
    const std::vector<std::string> entry = fromCurrentLanguage(values, kSystemFontSizes);
    // A tag at the very end has no size after it, so the control's common size is used, as it is
    // for a language that is not listed.
    return entry.size() >= 2 ? Tools::toInt(entry[1]) : values.integer(kFontSize);
}

} // namespace

UILabelTTF::UILabelTTF(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    const ControlValues values(data);
    initFromLayout(form, element);
    // An empty name keeps `setString` from replacing the system font.
    if (!usesSystemFont(values))
        _fontFile = values.string(kFont);
    adoptLabel(createLabel(values, getLayoutRect().size.width), values);
}

engine::Label* UILabelTTF::CreateLabelTTFWithUISourceControlData(const UISourceControlData& data)
{
    // 0 is also the line width that controls without wrapping get.
    return createLabel(ControlValues(data), 0);
}

engine::Label* UILabelTTF::createLabel(const ControlValues& values, float wrapWidth)
{
    const bool system = usesSystemFont(values);
    // Chosen before the font is loaded: a label that falls back to the system font below keeps the
    // size meant for its own font.
    const float size = float(system ? systemFontSize(values) : values.integer(kFontSize));
    const std::string text = translate(values.string(kText));
    engine::Label* label = nullptr;
    if (!system && !values.string(kFont).empty())
        label = engine::Label::createWithOutlineFont(text, localFont(values.string(kFont)), size);
    if (!label) // the wrong font is better than no text
        label = engine::Label::createWithSystemFont(text, size);

    if (values.flag(kBold))
        label->enableBold();
    if (values.flag(kItalics))
        label->enableItalics();
    if (values.flag(kGlow))
        label->enableGlow(values.color(kGlowColor));
    if (values.flag(kOutline))
        label->enableOutline(values.color(kOutlineColor), float(values.integer(kOutlineSize)));
    label->setTextColor(values.color(kColor));
    applyShadowAndSpacing(*label, values, kShadowAndSpacing, wrapWidth);
    return label;
}

void UILabelTTF::setString(const std::string& text)
{
    if (!_fontFile.empty())
        getBaseLabel()->setOutlineFont(localFont(_fontFile));
    UILabelBase::setString(text);
}

} // namespace cc
