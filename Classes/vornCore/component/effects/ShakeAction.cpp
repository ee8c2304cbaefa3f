/*
 * Moves a node to random places around the position it had at the start. Each place is drawn from
 * that start and not from the last one, so the node does not wander, but moves made by others
 * meanwhile are overwritten. Time reaches update as a fraction of the duration, and the rate is
 * turned into the same unit.
 */
#include "vornCore/component/effects/ShakeAction.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace {

float scatter(float centre, float strength)
{
    // Around 10 with strength 4, a fraction of 0.75 gives 12.
    return centre + 2 * strength * engine::randomFraction() - strength;
}

} // namespace

ShakeAction::ShakeAction(float duration, float strengthX, float strengthY, float rate)
{
    initWithDuration(duration, strengthX, strengthY, rate);
}

bool ShakeAction::initWithDuration(float duration, float strengthX, float strengthY, float rate)
{
    _strength = {std::abs(strengthX), strengthY};
    _rate = rate;
    // Ten moves a second over 2 seconds give 0.05.
    _interval = rate > 0 && duration > 0 ? 1 / duration / rate : 0;
    return IntervalAction::initWithDuration(duration);
}

ShakeAction* ShakeAction::clone() const
{
    return engine::makeAutoreleased<ShakeAction>(*this);
}

ShakeAction* ShakeAction::reverse() const
{
    return create(getDuration(), -_strength.x, -_strength.y, _rate);
}

void ShakeAction::startWithTarget(engine::Node* target)
{
    IntervalAction::startWithTarget(target);
    _startPosition = target->getPosition();
    _sinceLastMove = _lastTime = 0;
}

void ShakeAction::update(float t)
{
    _sinceLastMove += t - std::exchange(_lastTime, t);
    if (_sinceLastMove != 0 && _interval > 0) {
        if (_sinceLastMove < _interval)
            return;
        // Keeps the remainder, so that a late update does not put off the next move.
        _sinceLastMove -= _interval;
    }
    _target->setPosition({scatter(_startPosition.x, _strength.x), scatter(_startPosition.y, _strength.y)});
}

void ShakeAction::stop()
{
    if (!isStopped())
        _target->setPosition(_startPosition);
    IntervalAction::stop();
}
