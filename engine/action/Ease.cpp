#include "engine/action/Ease.h"

#include "engine/core/Geometry.h"

#include <cmath>

namespace engine {
namespace {

float bounceOut(float t)
{
    struct Arc {
        float end, middle, floor;
    };
    constexpr float kWidth = 2.75f;
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kWidth, 2.625f, 0.984375f}};
    const float x = t * kWidth;
    for (const Arc& arc : kArcs) {
        if (x < arc.end)
            return (x - arc.middle) * (x - arc.middle) + arc.floor;
    }
    return 1;
}

float elasticIn(float t, float period)
{
    if (period <= 0)
        period = kDefaultElasticPeriod;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
}

/// Each goes a tenth of the whole way too far, which takes a stronger pull when the curve has only half of it.
constexpr float kBackPull = 1.70158f;
constexpr float kBackPullInOut = kBackPull * 1.525f;

float backIn(float t, float pull)
{
    return t * t * ((pull + 1) * t - pull);
}

/// The "in" curve of each family, in the order of the enum. The other two are made by mirroring it.
constexpr float (*kInCurves[])(float t, float parameter) = {
    [](float t, float) { return 1 - std::cos(t * kPi / 2); },
    [](float t, float) { return t * t; },
    [](float t, float) { return t * t * t; },
    [](float t, float) { return t * t * t * t; },
    [](float t, float) { return t * t * t * t * t; },
    [](float t, float) { return std::exp2(10 * (t - 1)); },
    [](float t, float) { return 1 - std::sqrt(1 - t * t); },
    elasticIn,
    backIn,
    [](float t, float) { return 1 - bounceOut(1 - t); },
    [](float t, float rate) { return std::pow(t, rate); },
};

} // namespace

float applyEase(Ease ease, float t, float parameter)
{
    // An outer ease may overshoot; the curves hold only between the ends.
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return t;
    if (ease == Ease::RateOut)
        return std::pow(t, 1 / parameter);
    if (ease >= Ease::BackIn && ease <= Ease::BackInOut)
        parameter = ease == Ease::BackInOut ? kBackPullInOut : kBackPull;

    enum Direction { In, Out, InOut, Count };
    const int index = int(ease) - int(Ease::SineIn);
    const auto in = [&](float x) { return kInCurves[index / Count](x, parameter); };
    switch (index % Count) {
    case In:
        return in(t);
    case Out:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace engine
