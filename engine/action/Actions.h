#pragma once

#include "engine/action/Action.h"
#include "engine/action/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

/// The standard actions, all autoreleased. Durations are seconds and angles degrees. "By" actions can be reversed; "to"
/// actions, in general, cannot. Moves that run on a node at the same time add up.
namespace engine::act {

// ---- Made of others. Null parts are left out; with no part at all, the result is null.

/// What falls due in the same frame still happens after a part has removed the node or stopped its actions.
Action* sequence(const std::vector<Action*>& parts);
Action* spawn(const std::vector<Action*>& parts);
Action* repeat(Action* inner, int times);
Action* repeatForever(Action* inner);
Action* reverseTime(Action* inner);
/// `parameter` as for applyEase.
Action* ease(Ease curve, Action* inner, float parameter = kDefaultElasticPeriod);

// ---- Instant

/// An empty function is not called.
Action* call(std::function<void()> function);
Action* callWithNode(std::function<void(Node*)> function);
Action* show();
Action* hide();
Action* removeSelf(bool cleanup = true);

// ---- Over time

Action* delay(float duration);
/// Calls `function` with the target and the progress, every frame.
Action* tween(float duration, std::function<void(Node&, float t)> function);

Action* moveTo(float duration, Vec2 position);
Action* moveBy(float duration, Vec2 offset);
Action* jumpTo(float duration, Vec2 position, float height, int jumps);
Action* jumpBy(float duration, Vec2 offset, float height, int jumps);
/// Cubic curves; BezierMove.h has the class, to derive from.
Action* bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
Action* bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end);
/// Cardinal splines through the points, from the first to the last; null without points. Tension 0 is Catmull-Rom.
Action* splineTo(float duration, std::vector<Vec2> points, float tension = 0);
Action* splineBy(float duration, std::vector<Vec2> offsets, float tension = 0);

Action* scaleTo(float duration, float x, float y);
Action* scaleBy(float duration, float x, float y);
inline Action* scaleTo(float duration, float scale)
{
    return scaleTo(duration, scale, scale);
}
inline Action* scaleBy(float duration, float factor)
{
    return scaleBy(duration, factor, factor);
}
/// Takes the shorter way round.
Action* rotateTo(float duration, float angle);
Action* rotateTo(float duration, Vec3 angles);
Action* rotateBy(float duration, float angle);
Action* rotateBy(float duration, Vec3 angles);
Action* skewTo(float duration, Vec2 angles);
Action* skewBy(float duration, Vec2 angles);
/// Shows the node as seen from an eye on a sphere around it. `angleZ` tilts the eye away from the z axis and `angleX`
/// turns that tilt about it; of the radius only the sign matters.
Action* orbit(float duration, float radius, float deltaRadius, float angleZ, float deltaZ, float angleX, float deltaX);

Action* fadeTo(float duration, uint8_t opacity);
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* tintTo(float duration, Color3B color);
Action* tintBy(float duration, int red, int green, int blue);
/// Leaves the node as visible as it found it.
Action* blink(float duration, int blinks);

} // namespace engine::act
