#pragma once

#include "engine/action/BezierMove.h"

/// Moves a node from where it stands to a point of its parent's space, along a symmetric arc.
class QuBezierTo : public engine::BezierMove {
public:
    /// With `side` the arc bulges to the left of the direction of travel. Its apex is three quarters of `height` away
    /// from the straight way.
    static QuBezierTo* create(float duration, engine::Vec2 target, bool side, int height);
    bool initWithDuration(float duration, engine::Vec2 target, bool side, int height);

    engine::Action* clone() const override { return engine::makeAutoreleased<QuBezierTo>(*this); }
    engine::Action* reverse() const override { return nullptr; }
    void startWithTarget(engine::Node* node) override;

private:
    engine::Vec2 _destination;
    bool _side = false;
    int _height = 0;
};
