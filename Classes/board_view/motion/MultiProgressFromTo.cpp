/*
 * Animates a segmented progress bar by setting a linear blend of two percentages at each update.
 */
#include "board_view/motion/MultiProgressFromTo.h"

#include "board_view/motion/MultiProgressTimer.h"

#include <cmath>

MultiProgressFromTo* MultiProgressFromTo::create(float duration, float from, float to)
{
    auto* action = engine::makeAutoreleased<MultiProgressFromTo>();
    action->initWithDuration(duration, from, to);
    return action;
}

bool MultiProgressFromTo::initWithDuration(float duration, float from, float to)
{
    _from = from;
    _to = to;
    return IntervalAction::initWithDuration(duration);
}

void MultiProgressFromTo::update(float t)
{
    // From 20 to 60, a `t` of 0.25 sets 30. A target of another type is left alone.
    if (auto* timer = dynamic_cast<MultiProgressTimer*>(_target))
        timer->setPercentage(std::lerp(_from, _to, t));
}
