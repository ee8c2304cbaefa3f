#pragma once

#include "engine/action/Action.h"

/// Takes a MultiProgressTimer from one percentage to another, at a steady pace.
class MultiProgressFromTo : public engine::IntervalAction {
public:
    static MultiProgressFromTo* create(float duration, float from, float to);
    bool initWithDuration(float duration, float from, float to);

    MultiProgressFromTo* clone() const override { return create(getDuration(), _from, _to); }
    MultiProgressFromTo* reverse() const override { return create(getDuration(), _to, _from); }
    void update(float t) override;

private:
    float _from = 0;
    float _to = 0;
};
