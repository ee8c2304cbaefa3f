/*
 * Shows text in a bitmap font and counts numbers towards a target over a fixed number of updates.
 * Setting a number stores a `Roll`, `update` advances it by one tick per call, and `show` passes
 * each number to the text overload, which looks the font up again. Without roll frames no update
 * is scheduled and numbers appear at once.
 */
#include "vornCore/component/ui/label/UILabelFNT.h"

#include "engine/io/FileUtils.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/sound/SoundManager.h"

namespace cc {
namespace {

enum Value {
    kText = 3,
    kFont,
    kFontSize,
    kColor,
    kItalics,
    kShadowAndSpacing,
    kRollFrames = 18,
    kSound,
    kSoundInterval
};

} // namespace

UILabelFNT::UILabelFNT(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    const ControlValues values(data);
    initFromLayout(form, element);
    _fontFile = values.string(kFont);

    engine::Label* label = engine::Label::create();
    if (values.flag(kItalics))
        label->enableItalics();
    label->setFontSize(float(values.integer(kFontSize)));
    label->setColor(values.color(kColor).rgb());
    label->setOpacity(values.color(kColor).a);
    applyShadowAndSpacing(*label, values, kShadowAndSpacing, getLayoutRect().size.width);
    adoptLabel(label, values);

    _rollFrames = values.integer(kRollFrames);
    if (_rollFrames > 0) {
        if (engine::FileUtils::getInstance().isFileExist(values.string(kSound)))
            _tickSound = values.string(kSound);
        _tickSoundInterval = values.integer(kSoundInterval);
        scheduleUpdate();
    }
    setString(values.string(kText));
}

void UILabelFNT::setString(const std::string& text)
{
    getBaseLabel()->setBitmapFont(localFont(_fontFile));
    UILabelBase::setString(text);
}

void UILabelFNT::setString(int number)
{
    // The start is read back from the label, so a call in mid-roll goes on from the number in
    // view.
    setString(Tools::toInt(getString()), number, {});
}

void UILabelFNT::setString(int from, int to, Format format)
{
    // From 0 to 100 in 20 frames the step is 5. The difference is taken in double, so that ints
    // far apart cannot overflow.
    if (_rollFrames > 0)
        _roll = Roll{to, double(from), (double(to) - from) / _rollFrames, std::move(format)};
    else
        show(to, format);
}

void UILabelFNT::reset(int number)
{
    _roll.reset();
    show(number, {});
}

void UILabelFNT::update(float)
{
    if (!_roll)
        return;
    const bool moves = _roll->step != 0;
    ++_roll->tick;
    if (moves)
        playTickSound(_roll->tick);

    // The last tick shows `to` itself, so rounding in the summed steps cannot change the result. A
    // roll with a step of 0 ends on its first tick, without a sound.
    if (moves && _roll->tick < _rollFrames) {
        _roll->current += _roll->step;
        show(int(_roll->current), Format(_roll->format));
    } else {
        // Cleared before the number is shown, so that a roll started by the format is kept.
        const Roll finished = *std::exchange(_roll, std::nullopt);
        show(finished.to, finished.format);
    }
}

void UILabelFNT::show(int number, const Format& format)
{
    setString(format ? format(number) : std::to_string(number));
}

void UILabelFNT::playTickSound(int tick) const
{
    if (!_tickSound.empty() && _tickSoundInterval != 0 && tick % _tickSoundInterval == 0)
        SoundManager::getInstance().playSound(_tickSound);
}

} // namespace cc
