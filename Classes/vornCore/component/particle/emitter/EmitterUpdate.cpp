// What an emitter does each frame: its clock, births, events, deaths and its end.
#include "vornCore/component/particle/emitter/ExtendParticleSystem.h"

#include "engine/scene/particles/ParticleMath.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"

#include <algorithm>

using cc::ExtendParticleDataManager;
using cc::TimeLineType;

namespace {

/// The whole part of `count`, kept from 0 to `limit`.
int wholeCount(float count, int limit)
{
    // Testing before the cast turns negative numbers and NaN into 0, and the limit is applied as a
    // float so that a huge count cannot overflow the int. 3.7 with a limit of 10 gives 3.
    return count >= 1 ? int(std::min(count, float(limit))) : 0;
}

/// An editor keeps finished groups as hidden children.
void removeFinishedGroups(engine::Node& emitter)
{
    // Walks a copy, because removing a child changes the emitter's own list. Zone shapes can be
    // hidden too, so their tag exempts them.
    for (const auto& child : engine::Node::Children(emitter.getChildren()))
        if (!child->isVisible() && child->getTag() != cc::CreateZoneDisplay::kTag)
            child->removeFromParent();
}

/// The group in whose tree the emitter is; null for one on its own.
cc::ParticleGroup* groupOf(engine::Node& emitter)
{
    for (engine::Node* node = emitter.getParent(); node; node = node->getParent())
        if (auto* group = dynamic_cast<cc::ParticleGroup*>(node))
            return group;
    return nullptr;
}

} // namespace

// Runs a frame in a fixed order: births, ageing, deaths, then movement and drawing. Newborns are
// aged in the same frame, so they lose a full step of life at once. Deaths come before movement so
// that the dead are neither moved nor drawn.
void ExtendParticleSystem::update(float seconds)
{
    if ((allPause_ && pauseStepTime_ < 1) || !_state.record)
        return;
    // From here on all times are scaled, those of the clock as well as those of the particles.
    seconds *= globleTimeScale_;

    const auto& manager = ExtendParticleDataManager::getInstance();
    if (manager.editorMode && manager.selectedCreateZoneIndex >= 0 &&
        manager.selectedEmitterPath == _state.record->path)
        createAndUpdateCreateZoneShow(manager.selectedCreateZoneIndex);

    if (_active)
        runCycle(seconds);
    ageParticles(seconds);
    removeDeadParticles();
    if (hasFinished())
        return finish();

    // The cycle may have moved the elapsed time since it set the clock, so births read the curves
    // at the old time and movement at the new one.
    _state.curves.setClock(_elapsed, _state.options.duration);
    cc::advanceParticles(_state, seconds);
    const ExtendParticleBuffers& p = _state.particles;
    // Has to follow the movement, so that sub-systems sit at the new places of their particles.
    for (int i = 0; !_subSystems.empty() && i < _state.particleCount; ++i)
        _subSystems.forEachInSlot(i,
                                  [&](ExtendParticleSystem& instance) { instance.setPosition(p.posX[i], p.posY[i]); });
    updateParticleQuads();
}

void ExtendParticleSystem::runCycle(float seconds)
{
    const float duration = _state.options.duration;
    _state.curves.setClock(_elapsed, duration);
    const int target = wholeCount(_state.curves.now(TimeLineType::MaxParticles) * __totalParticleCountFactor,
                                  _state.allocatedParticles());
    if (_continuousEmission)
        emitContinuously(target, seconds);
    else
        emitBurst(target, seconds);

    // Moves on only after the births, so the first batch reads its curves at time 0.
    _elapsed = std::max(0.f, _elapsed + seconds);
    // Times become percentages of the duration: going from 0.9 to 1.1 seconds of 2 covers 45 to 55
    // and fires an event at 50. A duration of 0 is left out because of the division.
    if (!_emissionsPaused && duration > 0)
        fireEvents(_state.record->emitterEvents, _previousElapsed * 100 / duration, _elapsed * 100 / duration, {});

    if (_elapsed > duration && _loop) {
        // The overshoot is dropped: a clock at 2.1 of 2 seconds restarts at 0 and not at 0.1.
        _elapsed = _emitCounter = _burstTimer = 0;
    } else if (_elapsed > duration) {
        // Once emissions are paused the clock is no longer reset and can stay past the duration,
        // which hasFinished() requires.
        if (!_emissionsPaused) {
            _elapsed = _burstTimer = 0;
            ++_loopsDone;
        }
        if (_loopsDone >= _loopCount)
            pauseEmissions();
    }
    // Must follow the resets above, so that the next range of events starts at 0 in a new pass.
    _previousElapsed = _elapsed;
}

void ExtendParticleSystem::emitContinuously(int target, float seconds)
{
    const int room = _state.allocatedParticles() - _state.particleCount;
    if (_state.options.life <= 0) // they last no time, so the whole target is due in every update
        return addParticles(std::min(room, target));
    // The rate that holds the population near the target: 100 particles that live 4 seconds need
    // 25 births per second.
    _emissionRate = float(target) / _state.options.life;
    // A target of 0 would give an infinite interval. Leaving before the counter grows also means
    // that a full store builds up no backlog to burst out later.
    if (target == 0 || room == 0)
        return;

    const float interval = 1 / _emissionRate;
    _emitCounter = std::max(0.f, _emitCounter + seconds);
    // While the clock is at 0 at least one particle is born, even if no whole interval has passed.
    // The counter may then go negative, and the next update raises it to at least 0.
    const int firstOfCycle = _elapsed <= 0 ? 1 : 0;
    const int count = std::max(firstOfCycle, wholeCount(_emitCounter / interval, room));
    addParticles(count);
    // Only the intervals used are taken off, so the rest carries over: 0.1 seconds at an interval
    // of 0.04 gives 2 births and leaves 0.02.
    _emitCounter -= interval * float(count);
}

void ExtendParticleSystem::emitBurst(int target, float seconds)
{
    const int count = std::min(_state.allocatedParticles() - _state.particleCount, target);
    const bool isTimed = _state.curves.has(TimeLineType::BurstInterval);
    // Without an interval curve a burst is due in each update that has both room and a target.
    const bool isDue = count > 0 && (!isTimed || _burstTimer >= _state.curves.now(TimeLineType::BurstInterval));
    if (isDue)
        addParticles(count);
    // The timer restarts only when a timed burst takes place. If the store is full it runs on, and
    // the burst follows as soon as there is room.
    _burstTimer = isDue && isTimed ? 0 : _burstTimer + seconds;
}

void ExtendParticleSystem::addParticles(int count)
{
    if (_emissionsPaused || count == 0)
        return;
    // Runs during the emission, once for each launched slot, and hands over only what the
    // sub-system's own record asks for.
    const auto passOnLaunch = [this](int slot, float angle, float speed) {
        _subSystems.forEachInSlot(slot, [=](ExtendParticleSystem& instance) {
            const cc::ExtendParticleData& record = cc::orEmpty(instance._state.record);
            if (record.inheritParentAngle)
                instance._state.inheritedAngle = angle;
            if (record.inheritParentSpeed)
                instance._state.inheritedSpeed = speed;
        });
    };
    // Taken before the emission raises the count, as it marks where the new slots begin.
    const int first = _state.particleCount;
    cc::emitParticles(_state, {.count = count,
                               .referencePoint = engine::ParticleSpace(*this, _positionType).referencePoint(),
                               .flipBook = _flipBook.steps,
                               .onLaunch = passOnLaunch});
    // Waits for the whole batch, so that the colours to copy are final and the angle and speed
    // have already been passed on.
    for (int slot = first; slot < _state.particleCount; ++slot)
        startSubSystems(slot);
}

void ExtendParticleSystem::startSubSystems(int slot)
{
    const ExtendParticleBuffers& p = _state.particles;
    _subSystems.forEachInSlot(slot, [&](ExtendParticleSystem& instance) {
        instance.resumeEmissions();
        if (cc::orEmpty(instance._state.record).inheritParentColor)
            instance._state.inheritedColor = {p.color(slot), p.deltaColor(slot)};
    });
}

void ExtendParticleSystem::fireEvents(const std::vector<cc::EventData>& events, float fromPercent, float toPercent,
                                      engine::Vec2 point)
{
    for (const cc::EventData& event : events)
        if (fromPercent <= event.percent && event.percent <= toPercent)
            ExtendParticleDataManager::getInstance().fireEvent(event, this, eventParent, point);
}

void ExtendParticleSystem::ageParticles(float seconds)
{
    ExtendParticleBuffers& p = _state.particles;
    const auto& events = _state.record->particleEvents;
    for (int i = 0; i < _state.particleCount; ++i) {
        p.timeToLive[i] -= seconds;
        if (!events.empty()) {
            const float life = p.totalLife[i]; // one of 0 passes whole in its only update
            // The range runs from the age before this update to the age after it. With a life of 2
            // seconds and the time left going from 1.2 to 1, it is 40 to 50 percent.
            fireEvents(events, life > 0 ? (life - p.lastTimeToLive[i]) * 100 / life : 0,
                       life > 0 ? p.age(i) * 100 / life : 100, {p.posX[i], p.posY[i]});
        }
        // Updated after the events, which still need the old value as the start of their range.
        p.lastTimeToLive[i] = p.timeToLive[i];
    }
}

void ExtendParticleSystem::removeDeadParticles()
{
    const auto& timeToLive = _state.particles.timeToLive;
    int& count = _state.particleCount;
    // Keeps the living packed at the front by filling each gap from the end. With times left of 3,
    // 0, 5 and 0, slot 1 dies, the dead slot 3 is dropped from the end, and slot 2 moves into slot
    // 1, leaving 3 and 5.
    for (int i = 0; i < count; ++i) {
        if (timeToLive[i] > 0)
            continue;
        // A particle has to be retired before the move below, which overwrites the place where its
        // death group appears.
        retire(i, cc::kSpawnedGroupTag);
        while (--count > i && timeToLive[count] <= 0)
            retire(count, kNoTag);
        if (count > i) {
            moveParticle(i, count);
            // Swapped and not overwritten, so the dead particle's sub-systems stay with the freed
            // slot and can be resumed by its next user.
            _subSystems.swapSlots(i, count);
        }
    }
}

void ExtendParticleSystem::retire(int slot, int deathGroupTag)
{
    // Sub-systems are only told to stop emitting; they stay in their slot until a new birth there
    // resumes them.
    _subSystems.forEachInSlot(slot, &ExtendParticleSystem::pauseEmissions);
    if (_state.record->deathGroupName.empty())
        return;
    const auto& manager = ExtendParticleDataManager::getInstance();
    if (manager.editorMode)
        removeFinishedGroups(*this);
    // The spawn can yield null, and then the particle dies without a group.
    if (cc::ParticleGroup* group = manager.spawnParticleGroup(_state.record->deathGroupName, groupOf(*this))) {
        group->setTag(deathGroupTag);
        group->setCameraMask(getCameraMask());
        group->setPosition(_state.particles.posX[slot], _state.particles.posY[slot]);
        addChild(group);
    }
}

bool ExtendParticleSystem::hasFinished() const
{
    // Waits for the last particle as well as for the clock and the passes, so an emitter never
    // ends while something is still alive.
    return !_loop && _elapsed > _state.options.duration && _state.particleCount == 0 && _loopsDone >= _loopCount;
}

void ExtendParticleSystem::finish()
{
    // The callbacks or the removal may drop the last other reference, and members are still used
    // after them.
    const engine::RefPtr<Node> alive = this;
    unscheduleUpdate();
    // Rebuilds the quads with no particles left, so that the last frame's do not stay on screen.
    updateParticleQuads();
    if (onFinished)
        onFinished();
    if (!_state.record->removeWhenFinished)
        return;
    if (onRemove)
        onRemove();
    if (ExtendParticleDataManager::getInstance().editorMode)
        setVisible(false);
    else
        removeFromParent();
}
