#include "vornCore/component/ui/box/UISkillButton.h"

#include "engine/core/Scheduler.h"
#include "vornCore/component/ui/box/UIAnimations.h"

namespace cc {
namespace {

enum Value { kFont = 9, kCountColor = 11, kExtraValue };

} // namespace

UISkillButton::UISkillButton(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    initWith(form, element, data);
}

void UISkillButton::initWith(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    const ControlValues values(data);
    _button->initWith(form, element, data, false);
    initFromLayout(form, element);
    assemble(addLayoutPlayer(*_button, getLayoutValues().secondAnimation()), values.string(kFont));
    if (_countLabel) {
        _countLabel->setColor(values.color(kCountColor).rgb());
        _countLabel->setOpacity(values.color(kCountColor).a);
    }
    _extraValue = values.integer(kExtraValue);
    applyCommonValues(values);
}

void UISkillButton::initWith(const std::string& file, int action, const AnimationID& skill, const AnimationID& mask,
                             const std::string& font, TouchMode mode)
{
    init();
    _button->initWith(file, action, AniPlayState::Loop, mode);
    setContentSize(_button->getContentSize());
    _requested.skill = skill;
    assemble(addPlayer(*_button, isPlayable(mask) ? AniPlayer::create(mask) : nullptr), font);
}

void UISkillButton::initWith(int formIndex, int elementIndex, const std::string& font, TouchMode mode)
{
    const LayoutValues layout(formIndex, elementIndex);
    _button->initWith(formIndex, elementIndex, mode);
    initFromLayout(layout);
    assemble(addLayoutPlayer(*_button, layout.secondAnimation()), font);
}

void UISkillButton::assemble(AniPlayer* mask, const std::string& font)
{
    // Both have placed themselves on the design screen.
    _button->placeAt(_button->getPosition() - getPosition());
    addChild(_button);

    _mask = mask;
    _countLabel = font.empty() ? nullptr : engine::Label::createWithBitmapFont({}, font);
    _button->addChild(_countLabel, 1);
    if (_mask)
        _mask->setVisible(false);
    if (_countLabel)
        _countLabel->setVisible(false);
    scheduleUpdate();
}

void UISkillButton::update(float)
{
    if (_stateCallback)
        _stateCallback(this, _requested.skill, _extraValue);

    if (isPlayable(_requested.skill) && _requested.skill != _shown.skill)
        showSkill();
    if (std::exchange(_shown.cooling, _requested.cooling) != _requested.cooling && _mask)
        _mask->setVisible(!_shown.cooling);
    if (std::exchange(_shown.count, _requested.count) != _requested.count && _countLabel) {
        _countLabel->setString(std::to_string(_shown.count));
        _countLabel->setVisible(_shown.count > 0);
    }
}

/// Only the first skill gets a player.
void UISkillButton::showSkill()
{
    _shown.skill = _requested.skill;
    if (_skillPlayer)
        return;
    _skillPlayer = AniPlayer::create(_shown.skill);
    engine::post(this, [this] { addPlayer(*_button, _skillPlayer); });
}

void UISkillButton::setContentSize(engine::Size size)
{
    UIBase::setContentSize(size);
    _button->setContentSize(size);
}

void UISkillButton::setVisible(bool visible)
{
    UIBase::setVisible(visible);
    _button->setVisible(visible);
}

} // namespace cc
