/*
 * Sends a butterfly along a random curve and turns it to face the way it moves. Each setPosition
 * keeps the position before it, and update takes the heading from the difference.
 */
#include "board_view/tiles/TileButterfly.h"

#include "board_view/item/ItemViewUtils.h"
#include "engine/action/Actions.h"
#include "engine/scene/drawn/Sprite.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr float kFlightSeconds = 2;
constexpr float kTurnSeconds = 0.1f;
/// How far the flight strays to the side at most, and upwards at least.
constexpr int kSwoop = 200;

} // namespace

TileButterfly* TileButterfly::create(AnimalTypeConfig color)
{
    auto* butterfly = engine::makeAutoreleased<TileButterfly>();
    butterfly->addChild(ItemViewUtils::createButterfly(color));
    return butterfly;
}

void TileButterfly::flyTo(engine::Vec2 target, Completion done)
{
    namespace act = engine::act;
    engine::Vec2 swoop = getPosition();
    // The factor runs from -1 to 1, so the shift is at most 200 to either side; the rise below is
    // 200 to 399.
    swoop.x += (float(std::rand()) / float(RAND_MAX) * 2 - 1) * kSwoop;
    swoop.y += float(kSwoop + std::rand() % kSwoop);
    runAction(act::sequence({act::ease(engine::Ease::SineInOut, act::bezierTo(kFlightSeconds, swoop, target, target)),
                             act::call(std::move(done)), act::removeSelf()}));
    scheduleUpdate();
}

void TileButterfly::setPosition(engine::Vec2 position)
{
    _previousPosition = getPosition();
    Node::setPosition(position);
}

void TileButterfly::update(float seconds)
{
    const engine::Vec2 step = getPosition() - _previousPosition;
    // With x before y, the angle counts clockwise from straight up: a step of (1, 0) gives 90. The
    // remainder picks the shorter way round: heading -170 at rotation 170 gives 20, not -340.
    const float turn = std::remainder(engine::toDegrees(std::atan2(step.x, step.y)) - getRotation(), 360.f);
    // A frame of 0.05 s makes half of the turn that is left, and one of 0.1 s or more makes all of
    // it.
    setRotation(getRotation() + turn * std::min(seconds / kTurnSeconds, 1.f));
}
