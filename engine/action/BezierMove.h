#pragma once

#include "engine/action/PathMove.h"

namespace engine {

/// Moves a node along a cubic curve. A subclass may set `_curve` when it starts.
class BezierMove : public PathMove {
public:
    /// Relative to where the node starts.
    struct Curve {
        Vec2 control1, control2, end;
    };

    BezierMove() = default;
    BezierMove(float duration, const Curve& curve) : PathMove(duration), _curve(curve) {}

    Action* clone() const override { return makeAutoreleased<BezierMove>(*this); }
    Action* reverse() const override
    {
        const auto& [control1, control2, end] = _curve;
        return makeAutoreleased<BezierMove>(getDuration(), Curve{control2 - end, control1 - end, -end});
    }

protected:
    Vec2 offsetAt(float t) const override
    {
        const float u = 1 - t;
        return 3 * u * u * t * _curve.control1 + 3 * u * t * t * _curve.control2 + t * t * t * _curve.end;
    }

    Curve _curve;
};

} // namespace engine
