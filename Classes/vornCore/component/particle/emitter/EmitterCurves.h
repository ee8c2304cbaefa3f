#pragma once

#include "vornCore/component/particle/data/ExtendParticleData.h"
#include "vornCore/component/particle/emitter/TimeLineChecker.h"

#include <array>

namespace cc {

/// One checker for each type of curve, with the emitter's clock to read them at.
class EmitterCurves {
public:
    void bind(const ExtendParticleData& record)
    {
        for (std::size_t type = 0; type < kTimeLineTypeCount; ++type)
            _checkers[type] = TimeLineChecker(record.getTimeLineByType(TimeLineType(type)));
    }

    void setClock(float elapsed, float duration)
    {
        _elapsed = elapsed;
        _duration = duration;
    }

    bool has(TimeLineType type) const { return _checkers[std::size_t(type)].isBound(); }
    /// The value at the emitter's clock.
    float now(TimeLineType type) { return at(type, _elapsed, _duration); }
    float at(TimeLineType type, float time, float duration)
    {
        return _checkers[std::size_t(type)].getTimeLineValue(time, duration);
    }

private:
    std::array<TimeLineChecker, kTimeLineTypeCount> _checkers;
    float _elapsed = 0;
    float _duration = 0;
};

} // namespace cc
