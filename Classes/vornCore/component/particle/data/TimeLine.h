#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cc {

/// What a curve drives; the numbers are those of the particle file. A `Var` curve is the random spread of the one
/// before it and a `Scale` curve is a percentage. Curves marked "life" run over a particle's life, the others over the
/// emitter's cycle. An absent curve reads 0, so without `MoveScale` nothing moves and without `SizeScale` nothing
/// shows.
enum class TimeLineType : std::int16_t {
    MaxParticles,
    Life,
    LifeVar,
    Angle,
    AngleVar,
    GravityX,
    GravityY,
    Speed,
    SpeedVar,
    MoveScale, ///< life
    ZoneWidth,
    ZoneHeight,
    RadialAccel,
    RadialAccelVar,
    TangentialAccel,
    TangentialAccelVar,
    RadialAccelScale,
    TangentialAccelScale,
    StartRadius,
    StartRadiusVar,
    EndRadius, ///< -1 keeps the radius
    EndRadiusVar,
    RotatePerSecond,
    RotatePerSecondVar,
    StartSize,
    StartSizeVar,
    EndSize, ///< -1 keeps the size
    EndSizeVar,
    SizeScale, ///< life
    StartSizeX,
    StartSizeXVar,
    EndSizeX,
    EndSizeXVar,
    SizeXScale, ///< life
    StartSizeY,
    StartSizeYVar,
    EndSizeY,
    EndSizeYVar,
    SizeYScale, ///< life
    StartSpin,
    StartSpinVar,
    EndSpin,
    EndSpinVar,
    StartColorR, ///< 0 to 255; without it particles are white, whatever the other fifteen say
    StartColorG,
    StartColorB,
    StartColorA,
    StartColorVarR,
    StartColorVarG,
    StartColorVarB,
    StartColorVarA,
    EndColorR,
    EndColorG,
    EndColorB,
    EndColorA,
    EndColorVarR,
    EndColorVarG,
    EndColorVarB,
    EndColorVarA,
    SpinBase,
    SpinBaseVar,
    AlphaOverLife, ///< life; 0 to 255, below 0 leaves alpha alone
    FanHalfAngle,
    FanJitter,
    TurnPerFrame, ///< life; degrees clockwise
    BurstInterval,
};

inline constexpr std::size_t kTimeLineTypeCount = static_cast<std::size_t>(TimeLineType::BurstInterval) + 1;

/// The type `steps` places after `type`: a curve's spread, or the next channel of a colour.
constexpr TimeLineType operator+(TimeLineType type, int steps)
{
    return static_cast<TimeLineType>(static_cast<int>(type) + steps);
}

struct TimeLinePropertyData {
    float percent = 0;
    float value = 0;

    bool operator==(const TimeLinePropertyData&) const = default;
};

/// A piecewise-linear curve over 0 to 100 percent of a clock.
struct TimeLine {
    std::vector<TimeLinePropertyData> points; ///< in increasing percent
    float boundA = 0;                         ///< the value range that an editor shows; reading ignores it
    float boundB = 0;

    bool operator==(const TimeLine&) const = default;
};

} // namespace cc
