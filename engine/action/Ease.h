#pragma once

namespace engine {

/// Ten families, each in, out and in-out.
// clang-format off
enum class Ease {
    Linear,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
    /// t to the power of a rate; out uses 1 / rate.
    RateIn, RateOut, RateInOut,
};
// clang-format on

constexpr float kDefaultElasticPeriod = 0.3f;

/// Maps progress from 0 to 1 onto the curve, exactly 0 and 1 at the ends. `parameter` is the period of the elastic
/// family and the rate of the rate family.
float applyEase(Ease ease, float t, float parameter = kDefaultElasticPeriod);

} // namespace engine
