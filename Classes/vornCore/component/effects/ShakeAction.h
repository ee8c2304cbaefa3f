#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "vornCore/component/base/CreateT.h"

/// Throws a node about its start position, by at most the strength on each axis, and puts it back when it stops.
class ShakeAction : public cc::CreateSimpleT<ShakeAction, engine::IntervalAction> {
public:
    static constexpr float kEveryUpdate = -1;

    ShakeAction(float duration, float strength) : ShakeAction(duration, strength, strength) {}
    /// `rate` is in moves a second; at 0 or less every update moves.
    ShakeAction(float duration, float strengthX, float strengthY, float rate = kEveryUpdate);
    bool init() { return true; }
    bool initWithDuration(float duration, float strengthX, float strengthY, float rate);

    ShakeAction* clone() const override;
    ShakeAction* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    engine::Vec2 _startPosition;
    engine::Vec2 _strength;
    float _rate = kEveryUpdate;
    /// These three are fractions of the duration.
    float _interval = 0;
    float _sinceLastMove = 0;
    float _lastTime = 0;
};
