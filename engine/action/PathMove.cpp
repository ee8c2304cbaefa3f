/*
 * Builds the actions that move a node: straight, hopping, along a Bezier curve or along a spline.
 * PathMove handles the placing, and a subclass supplies offsetAt, the distance from the start at
 * progress t. The lines, jumps and splines are small functions wrapped in a FunctionMove. Paths
 * with absolute targets are turned into offsets with the position the node has when the action
 * starts, so startWithTarget has to run before update.
 */
#include "engine/action/PathMove.h"

#include "engine/action/Actions.h"
#include "engine/action/BezierMove.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PathMove::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    _origin = _lastPlaced = target->getPosition();
}

void PathMove::update(float t)
{
    // Whatever moved the node since the last update goes into the origin. If it was placed at (10,
    // 0) and is now at (10, 5), the rest of the path shifts by (0, 5).
    _origin += _target->getPosition() - _lastPlaced;
    _target->setPosition(_origin + offsetAt(t));
    // Read back rather than computed, so that a position the node stores differently is not taken
    // for an outside move.
    _lastPlaced = _target->getPosition();
}

namespace {

/// The offset at progress `t`, for a node that started at `start`.
using Path = std::function<Vec2(Vec2 start, float t)>;
enum class Frame { Absolute, Relative };

class FunctionMove : public PathMove {
public:
    FunctionMove(float duration, Frame frame, Path path) : PathMove(duration), _frame(frame), _path(std::move(path)) {}

    Action* clone() const override { return makeAutoreleased<FunctionMove>(*this); }
    Action* reverse() const override
    {
        // An absolute path depends on where the node started, which is not known here, so it has
        // no reverse.
        if (_frame == Frame::Absolute)
            return nullptr;
        // Runs the path from its end and subtracts that end, so the offset begins at zero. For a
        // move by 100, t = 0.25 gives 75 - 100 = -25, and t = 1 gives -100.
        const auto backwards = [path = _path](Vec2 start, float t) { return path(start, 1 - t) - path(start, 1); };
        return makeAutoreleased<FunctionMove>(getDuration(), _frame, backwards);
    }
    void startWithTarget(Node* target) override
    {
        PathMove::startWithTarget(target);
        _start = target->getPosition();
    }

private:
    Vec2 offsetAt(float t) const override { return _path(_start, t); }

    Frame _frame;
    Path _path;
    Vec2 _start;
};

class BezierMoveTo : public BezierMove {
public:
    BezierMoveTo(float duration, const Curve& curve) : BezierMove(duration, {}), _absolute(curve) {}

    Action* clone() const override { return makeAutoreleased<BezierMoveTo>(*this); }
    Action* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override
    {
        BezierMove::startWithTarget(target);
        const Vec2 start = target->getPosition();
        // Worked out from _absolute at each start, so a second run from another place still ends
        // at the same point.
        _curve = {_absolute.control1 - start, _absolute.control2 - start, _absolute.end - start};
    }

private:
    Curve _absolute;
};

Action* along(float duration, Frame frame, Path path)
{
    return makeAutoreleased<FunctionMove>(duration, frame, std::move(path));
}

Vec2 hop(float t, float height, int jumps)
{
    // The fraction of the current jump. With 2 jumps, t = 0.25 gives phase 0.5 and the full
    // height, while t = 0.5 and t = 1 give phase 0, on the ground.
    const float phase = std::fmod(t * float(jumps), 1.0f);
    return {0, 4 * height * phase * (1 - phase)};
}

Vec2 splineAt(const std::vector<Vec2>& points, float tension, float t)
{
    const int last = int(points.size()) - 1;
    // Indices past either end repeat the end point, so the first and last segments get their
    // tangents without extra points.
    const auto point = [&](int index) { return points[size_t(std::clamp(index, 0, last))]; };
    const float along = t * float(last);
    // Stops at the last segment, so t = 1 gives s = 1 there and lands on the final point. With 4
    // points, t = 0.5 gives along = 1.5, which is halfway between points 1 and 2. A single point
    // gives i = 0 and s = 0.
    const int i = std::clamp(int(along), 0, std::max(last - 1, 0));
    const float s = along - float(i);

    // Hermite form, with tangents along the chord between each point's neighbours.
    const Vec2 leaving = (point(i + 1) - point(i - 1)) * ((1 - tension) / 2);
    const Vec2 arriving = (point(i + 2) - point(i)) * ((1 - tension) / 2);
    const float blend = s * s * (3 - 2 * s);
    return point(i) * (1 - blend) + point(i + 1) * blend + (leaving * (1 - s) - arriving * s) * (s * (1 - s));
}

Action* spline(float duration, Frame frame, std::vector<Vec2> points, float tension)
{
    // splineAt needs at least one point: with none, last would be -1 and the clamp range would be
    // invalid.
    if (points.empty())
        return nullptr;
    return along(duration, frame, [=, points = std::move(points)](Vec2 start, float t) {
        // The first point is the place at t = 0, not the node's own position, so a node that
        // starts elsewhere jumps there.
        return splineAt(points, tension, t) - (frame == Frame::Absolute ? start : Vec2());
    });
}

} // namespace

Action* act::moveTo(float duration, Vec2 position)
{
    return along(duration, Frame::Absolute, [=](Vec2 start, float t) { return (position - start) * t; });
}

Action* act::moveBy(float duration, Vec2 offset)
{
    return along(duration, Frame::Relative, [=](Vec2, float t) { return offset * t; });
}

Action* act::jumpTo(float duration, Vec2 position, float height, int jumps)
{
    return along(duration, Frame::Absolute,
                 [=](Vec2 start, float t) { return (position - start) * t + hop(t, height, jumps); });
}

Action* act::jumpBy(float duration, Vec2 offset, float height, int jumps)
{
    return along(duration, Frame::Relative, [=](Vec2, float t) { return offset * t + hop(t, height, jumps); });
}

Action* act::bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end)
{
    return makeAutoreleased<BezierMoveTo>(duration, BezierMove::Curve{control1, control2, end});
}

Action* act::bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end)
{
    return makeAutoreleased<BezierMove>(duration, BezierMove::Curve{control1, control2, end});
}

Action* act::splineTo(float duration, std::vector<Vec2> points, float tension)
{
    return spline(duration, Frame::Absolute, std::move(points), tension);
}

Action* act::splineBy(float duration, std::vector<Vec2> offsets, float tension)
{
    return spline(duration, Frame::Relative, std::move(offsets), tension);
}

} // namespace engine
