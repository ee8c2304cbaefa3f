// The actions that change one property of a node, at once or over time.
#include "engine/action/Actions.h"

#include "engine/scene/Node.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <cmath>

namespace engine {
namespace {

using Reverser = std::function<Action*()>;

/// Up to three numbers of a node.
struct Property {
    Vec3 (*get)(const Node&);
    void (*set)(Node&, Vec3);
};

// Rounds and limits before the setters convert to integers, since a tween by a delta can run past
// either end: 254.6 becomes 255 and -3 becomes 0.
Vec3 toChannels(Vec3 value)
{
    return glm::clamp(glm::round(value), 0.0f, 255.0f);
}

constexpr Property kScale{[](const Node& node) { return Vec3(node.getScaleX(), node.getScaleY(), 0); },
                          [](Node& node, Vec3 value) { node.setScale(value.x, value.y); }};
// The one angle fills all three numbers, and only x is written back.
constexpr Property kRotation{[](const Node& node) { return Vec3(node.getRotation()); },
                             [](Node& node, Vec3 value) { node.setRotation(value.x); }};
constexpr Property kRotation3D{[](const Node& node) { return node.getRotation3D(); },
                               [](Node& node, Vec3 value) { node.setRotation3D(value); }};
constexpr Property kSkew{[](const Node& node) { return Vec3(node.getSkew(), 0); },
                         [](Node& node, Vec3 value) { node.setSkew(Vec2(value)); }};
constexpr Property kOpacity{[](const Node& node) { return Vec3(node.getOpacity()); },
                            [](Node& node, Vec3 value) { node.setOpacity(uint8_t(toChannels(value).x)); }};
constexpr Property kColor{
    [](const Node& node) { return Vec3(node.getColor().r, node.getColor().g, node.getColor().b); },
    [](Node& node, Vec3 value) {
        const Vec3 channels = toChannels(value);
        node.setColor({int(channels.r), int(channels.g), int(channels.b)});
    }};

/// Blends a property between two values that are worked out from the one it has at the start.
class PropertyTween : public IntervalAction {
public:
    struct Range {
        Vec3 from, to;
    };
    using RangeFrom = std::function<Range(Vec3 start)>;

    // An empty reverser means that the action cannot be reversed.
    PropertyTween(float duration, Property property, RangeFrom rangeFrom, Reverser reverser)
        : IntervalAction(duration), _property(property), _rangeFrom(std::move(rangeFrom)),
          _reverser(std::move(reverser))
    {
    }

    Action* clone() const override { return makeAutoreleased<PropertyTween>(*this); }
    Action* reverse() const override { return _reverser ? _reverser() : nullptr; }
    void startWithTarget(Node* target) override
    {
        IntervalAction::startWithTarget(target);
        // Read at the start and not when the action is made, so that the tween begins from
        // whatever earlier actions left behind, and a repeated run begins from the new value.
        _range = _rangeFrom(_property.get(*target));
    }
    // Writes the whole value each time, so changes that others make to the property during the
    // tween are overwritten, unlike those to the position under a PathMove.
    void update(float t) override { _property.set(*_target, glm::mix(_range.from, _range.to, t)); }

private:
    Property _property;
    RangeFrom _rangeFrom;
    Reverser _reverser;
    Range _range;
};
using Range = PropertyTween::Range;

Action* change(float duration, Property property, PropertyTween::RangeFrom rangeFrom, Reverser reverser = {})
{
    return makeAutoreleased<PropertyTween>(duration, property, std::move(rangeFrom), std::move(reverser));
}

// Without a reverser the result has no reverse, because the value to go back to is not known
// before the start.
Action* changeTo(float duration, Property property, Vec3 end, Reverser reverser = {})
{
    return change(
        duration, property,
        [=](Vec3 start) {
            return Range{start, end};
        },
        std::move(reverser));
}

Action* changeBy(float duration, Property property, Vec3 delta)
{
    return change(
        duration, property,
        [=](Vec3 start) {
            // The range is not limited here. A colour channel at 200 changed by 100 heads for 300,
            // so the setter holds it at 255 from t = 0.55 on.
            return Range{start, start + delta};
        },
        [=] { return changeBy(duration, property, -delta); });
}

Action* turnTo(float duration, Property property, Vec3 end)
{
    return change(duration, property, [=](Vec3 start) {
        // Takes the shorter way round by replacing the start with an equal angle within 180
        // degrees of the end. From 350 to 10, way is -340, its remainder is 20, and the tween runs
        // from -10 to 10. The end stays exactly as given.
        const Vec3 way = end - start;
        return Range{end - Vec3(std::remainder(way.x, 360), std::remainder(way.y, 360), std::remainder(way.z, 360)),
                     end};
    });
}

class FunctionTween : public IntervalAction {
public:
    FunctionTween(float duration, std::function<void(Node&, float)> function)
        : IntervalAction(duration), _function(std::move(function))
    {
    }

    Action* clone() const override { return makeAutoreleased<FunctionTween>(*this); }
    // The function may do anything with t, so the reverse plays a copy with its time turned round.
    Action* reverse() const override { return act::reverseTime(clone()); }
    void update(float t) override
    {
        // An empty function is allowed and makes the action a plain wait, which delay relies on.
        if (_function)
            _function(*_target, t);
    }

private:
    std::function<void(Node&, float)> _function;
};

class Call : public InstantAction {
public:
    explicit Call(std::function<void(Node*)> function, Reverser reverser = {})
        : _function(std::move(function)), _reverser(std::move(reverser))
    {
    }

    Action* clone() const override { return makeAutoreleased<Call>(*this); }
    // Without a reverser the call stands for its own reverse, so it still happens when reversed; a
    // PropertyTween gives null instead.
    Action* reverse() const override { return _reverser ? _reverser() : clone(); }
    void update(float) override
    {
        if (_function)
            _function(_target);
    }

private:
    std::function<void(Node*)> _function;
    Reverser _reverser;
};

class Blink : public IntervalAction {
public:
    Blink(float duration, int blinks) : IntervalAction(duration), _blinks(blinks) {}

    Action* clone() const override { return makeAutoreleased<Blink>(*this); }
    // Blinking ends with the visibility it began with, so backwards it is the same action.
    Action* reverse() const override { return clone(); }
    void startWithTarget(Node* target) override
    {
        IntervalAction::startWithTarget(target);
        _node = target;
        _wasVisible = target->isVisible();
    }
    void update(float t) override
    {
        // True only while the visibility on the node is the one set by the blinking, which tells
        // stop whether there is something to put back.
        _midway = t < 1 && _blinks > 0;
        // Each blink hides the node for its first half and shows it for the second. With 2 blinks,
        // t = 0.1 gives 0.2, hidden, and t = 0.3 gives 0.6, shown. At t = 1, or with no blinks,
        // the node gets its old visibility.
        _target->setVisible(_midway ? std::fmod(t * float(_blinks), 1.0f) > 0.5f : _wasVisible);
    }
    void stop() override
    {
        // An action stopped partway must not leave the node hidden. After a finished run the flag
        // is false, so a visibility set since then is kept.
        if (std::exchange(_midway, false) && _node)
            _node->setVisible(_wasVisible);
        IntervalAction::stop();
    }

private:
    int _blinks;
    WeakPtr<Node> _node; // a dying node stops its actions too
    bool _wasVisible = true;
    bool _midway = false;
};

} // namespace

Action* act::call(std::function<void()> function)
{
    // An empty function is passed on as empty, because a wrapper round it would look callable to
    // Call and then throw.
    return function ? callWithNode([function = std::move(function)](Node*) { function(); }) : callWithNode({});
}

Action* act::callWithNode(std::function<void(Node*)> function)
{
    return makeAutoreleased<Call>(std::move(function));
}

Action* act::show()
{
    // Show and hide name each other as reversers; passing the function rather than its result
    // keeps them from calling each other endlessly.
    return makeAutoreleased<Call>([](Node* node) { node->setVisible(true); }, hide);
}

Action* act::hide()
{
    return makeAutoreleased<Call>([](Node* node) { node->setVisible(false); }, show);
}

Action* act::removeSelf(bool cleanup)
{
    return callWithNode([=](Node* node) { node->removeFromParentAndCleanup(cleanup); });
}

Action* act::delay(float duration)
{
    return tween(duration, {});
}

Action* act::tween(float duration, std::function<void(Node&, float)> function)
{
    return makeAutoreleased<FunctionTween>(duration, std::move(function));
}

Action* act::scaleTo(float duration, float x, float y)
{
    return changeTo(duration, kScale, {x, y, 0});
}

Action* act::scaleBy(float duration, float x, float y)
{
    // Factors multiply the scale found at the start, so the reverse uses their inverses: 2 and 4
    // become 0.5 and 0.25. A factor of 0 has no inverse, hence the null.
    return change(
        duration, kScale,
        [=](Vec3 start) {
            return Range{start, start * Vec3(x, y, 0)};
        },
        [=] { return x != 0 && y != 0 ? scaleBy(duration, 1 / x, 1 / y) : nullptr; });
}

Action* act::rotateTo(float duration, float angle)
{
    return turnTo(duration, kRotation, Vec3(angle));
}

Action* act::rotateTo(float duration, Vec3 angles)
{
    return turnTo(duration, kRotation3D, angles);
}

Action* act::rotateBy(float duration, float angle)
{
    // The delta is used as it is, so 720 makes two full turns, where rotateTo would take the short
    // way.
    return changeBy(duration, kRotation, Vec3(angle));
}

Action* act::rotateBy(float duration, Vec3 angles)
{
    return changeBy(duration, kRotation3D, angles);
}

Action* act::skewTo(float duration, Vec2 angles)
{
    return changeTo(duration, kSkew, {angles, 0});
}

Action* act::skewBy(float duration, Vec2 angles)
{
    return changeBy(duration, kSkew, {angles, 0});
}

Action* act::orbit(float duration, float radius, float deltaRadius, float angleZ, float deltaZ, float angleX,
                   float deltaX)
{
    return tween(duration, [=](Node& node, float t) {
        // The radius counts only by its sign: below zero it adds half a turn. A radius of 1 with a
        // deltaRadius of -2 crosses zero at t = 0.5.
        const float tilt = toRadians(angleZ + deltaZ * t) + (radius + deltaRadius * t < 0 ? kPi : 0);
        const float turn = toRadians(angleX + deltaX * t);
        // The axis lies in the node's plane and turns with angleX: at 0 it is the y axis, at 90
        // degrees it is minus x.
        node.setExtraTransform(glm::rotate(Mat4(), -tilt, {-std::sin(turn), std::cos(turn), 0}));
    });
}

Action* act::fadeTo(float duration, uint8_t opacity)
{
    return changeTo(duration, kOpacity, Vec3(opacity));
}

Action* act::fadeIn(float duration)
{
    // Starts from the opacity the node has, so an opaque node shows no change. The reverse fades
    // to 0, not back to the earlier opacity.
    return changeTo(duration, kOpacity, Vec3(255), [=] { return fadeOut(duration); });
}

Action* act::fadeOut(float duration)
{
    return changeTo(duration, kOpacity, Vec3(0), [=] { return fadeIn(duration); });
}

Action* act::tintTo(float duration, Color3B color)
{
    return changeTo(duration, kColor, Vec3(color.r, color.g, color.b));
}

Action* act::tintBy(float duration, int red, int green, int blue)
{
    // Amounts may be negative, and the reverse negates them.
    return changeBy(duration, kColor, Vec3(red, green, blue));
}

Action* act::blink(float duration, int blinks)
{
    return makeAutoreleased<Blink>(duration, blinks);
}

} // namespace engine
