/*
 * Looks up an effect by name and hangs it into the box as a child, either as a particle group or
 * as a particle system read from a file. At most one of the two pointers is set, and the later
 * calls test which one it is. A positive delay holds the effect back until a timer starts it: a
 * group is hidden meanwhile, a system has its emission paused.
 */
#include "vornCore/component/ui/media/UIParticleBox.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/particles/ParticleSystem.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"
#include "vornCore/component/particle/ParticleGroup.h"

namespace cc {
namespace {

// These are positions in the control values, so their order has to match the data.
enum Value { kEnterAction, kOutAction, kDelay, kEffect, kAutoRemove, kPositionType };

constexpr const char* kStartTimer = "start";

} // namespace

UIParticleBox::UIParticleBox(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    const ControlValues values(data);
    initFromLayout(form, element);
    setActionIds(values.integer(kEnterAction), values.integer(kOutAction));

    const std::string& effect = values.string(kEffect);
    // The group is tried first, so a group name wins over a file of the same name. An empty name
    // builds nothing and reports nothing.
    if ((_group = ExtendParticleDataManager::getInstance().createParticleGroupByName(effect)))
        addGroup(values.number(kDelay));
    else if (engine::FileUtils::getInstance().isFileExist(effect))
        addSystem(values, values.number(kDelay));
    else if (!effect.empty())
        engine::reportMissingAsset("particle effect", effect);
}

void UIParticleBox::addGroup(float delay)
{
    _group->setPosition({0, 0});
    addChild(_group);
    if (delay <= 0)
        return;
    _group->setVisible(false);
    // Shows the group and not the box, so the restart in the box's own setVisible does not take
    // place here.
    scheduleOnce(kStartTimer, delay, engine::guarded(_group.get(), [this](float) { _group->setVisible(true); }));
}

void UIParticleBox::addSystem(const ControlValues& values, float delay)
{
    if (!(_system = engine::ParticleSystem::create(values.string(kEffect))))
        return;
    _system->setPositionType(engine::ParticlePositionType(values.integer(kPositionType)));
    _system->setAutoRemoveOnFinish(values.integer(kAutoRemove) != 0);
    _system->setPosition({0, 0});
    addChild(_system);
    if (delay <= 0)
        return;
    _system->pauseEmissions();
    scheduleOnce(kStartTimer, delay, engine::guarded(_system.get(), [this](float) {
                     // Emission is resumed before the reset, so that the effect starts from its
                     // beginning when the delay is over.
                     _system->resumeEmissions();
                     _system->resetSystem();
                 }));
}

void UIParticleBox::reset()
{
    // The pointer is weak, so it has to be tested on each call: the system may have removed itself
    // by now.
    if (_system && !_system->isAutoRemoveOnFinish())
        _system->resetSystem();
}

void UIParticleBox::setVisible(bool visible)
{
    UIBase::setVisible(visible);
    // Showing a box that is already visible restarts the group too. Hiding it leaves the group's
    // progress alone.
    if (visible && _group)
        _group->reset();
}

} // namespace cc
