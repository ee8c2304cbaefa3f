/*
 * Keeps the clock of one run: `startWithTarget` rewinds it, `step` moves it on and holds it at the
 * duration, and `seek` turns the time into progress for `update`.
 */
#include "engine/action/Action.h"

namespace engine {

void Action::startWithTarget(Node* target)
{
    _target = target;
    _elapsed = 0;
    _done = _stopped = false;
}

void Action::stop()
{
    _stopped = true;
}

void Action::seek(double seconds)
{
    _elapsed = seconds;
    // Without a duration there is nothing to divide by, so the action shows its end.
    update(_duration > 0 ? float(seconds / _duration) : 1);
}

void Action::step(float seconds)
{
    _done = _elapsed + seconds + kTimeSlack >= _duration;
    _elapsed = _done ? _duration : _elapsed + seconds;
    seek(_elapsed);
}

} // namespace engine
