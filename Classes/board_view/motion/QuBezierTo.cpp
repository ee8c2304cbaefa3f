/*
 * Moves a node along a curve whose two control points are worked out when the action starts, from
 * the node's position at that time.
 */
#include "board_view/motion/QuBezierTo.h"

#include "engine/scene/Node.h"

#include <cmath>

using engine::Vec2;

QuBezierTo* QuBezierTo::create(float duration, Vec2 target, bool side, int height)
{
    auto* action = engine::makeAutoreleased<QuBezierTo>();
    action->initWithDuration(duration, target, side, height);
    return action;
}

bool QuBezierTo::initWithDuration(float duration, Vec2 target, bool side, int height)
{
    setDuration(duration);
    _destination = target;
    _side = side;
    _height = height;
    return true;
}

void QuBezierTo::startWithTarget(engine::Node* node)
{
    BezierMove::startWithTarget(node);
    const Vec2 way = _destination - node->getPosition();
    const float length = std::hypot(way.x, way.y);
    const float height = float(_height);
    // How far along the way the control points lie from its two ends.
    const float inset = _height == 0 || length == 0 ? 0 : (length * length - 4 * height * height) / (4 * length);

    // A node already at its destination has no direction, and dividing by its length of 0 must be
    // avoided.
    const Vec2 along = length > 0 ? way / length : Vec2(1, 0);
    const Vec2 bulge = Vec2(-along.y, along.x) * (_side ? height : -height);
    // The points are relative to the start. A length of 100 and a height of 30 give an inset of
    // (10000 - 3600) / 400 = 16, so the control points lie 16 and 84 along the way and 30 to its
    // side.
    _curve = {along * inset + bulge, along * (length - inset) + bulge, way};
}
