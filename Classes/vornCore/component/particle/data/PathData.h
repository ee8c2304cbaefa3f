#pragma once

#include "engine/core/Geometry.h"
#include "vornCore/component/particle/data/EventData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cc {

// clang-format off
enum class EaseType : std::int8_t {
    None,
    BackIn, BackInOut, BackOut,
    BounceIn, BounceInOut, BounceOut,
    CircularIn, CircularInOut, CircularOut,
    CubicIn, CubicInOut, CubicOut,
    ElasticIn, ElasticInOut, ElasticOut,
    ExponentialIn, ExponentialInOut, ExponentialOut,
    QuadraticIn, QuadraticInOut, QuadraticOut,
    QuarticIn, QuarticInOut, QuarticOut,
    QuinticIn, QuinticInOut, QuinticOut,
    SineIn, SineInOut, SineOut,
};
// clang-format on

/// Any other value stands still for the step's duration.
enum class PathMoveType : std::int8_t { Straight, Bezier };

/// One timed step of a motion path. Each `Var` is a random spread to either side; angles are in degrees.
struct PathPointData {
    PathMoveType moveType = PathMoveType::Straight;
    float duration = 0;
    float durationVar = 0;
    EaseType moveEase = EaseType::None;
    engine::Vec3 target, targetVar;
    engine::Vec3 control1, control1Var;
    engine::Vec3 control2, control2Var;

    bool rotateRelative = false;
    bool rotateEnabled = false;
    EaseType rotateEase = EaseType::None;
    engine::Vec3 rotation, rotationVar;

    bool scaleRelative = false;
    bool scaleEnabled = false;
    EaseType scaleEase = EaseType::None;
    engine::Vec3 scale, scaleVar;

    bool skewRelative = false; ///< stored only: a skew is always relative
    bool skewEnabled = false;
    EaseType skewEase = EaseType::None;
    engine::Vec2 skew, skewVar;

    std::vector<EventData> events;

    bool operator==(const PathPointData&) const = default;
};

/// Calls `visit` with each number and flag of a `PathPointData`, in the order that its binary and text forms share.
template <typename Point, typename Visitor>
void forEachPathPointField(Point& p, Visitor&& visit)
{
    const auto each = [&](auto&... fields) { (visit(fields), ...); };
    const auto vectors = [&](auto&... v) { (each(v.x, v.y, v.z), ...); };
    each(p.moveType, p.duration, p.durationVar, p.moveEase);
    vectors(p.target, p.targetVar, p.control1, p.control1Var, p.control2, p.control2Var);
    each(p.rotateRelative, p.rotateEnabled, p.rotateEase);
    vectors(p.rotation, p.rotationVar);
    each(p.scaleRelative, p.scaleEnabled, p.scaleEase);
    vectors(p.scale, p.scaleVar);
    each(p.skewRelative, p.skewEnabled, p.skewEase, p.skew.x, p.skew.y, p.skewVar.x, p.skewVar.y);
}

/// A motion path for a group, a layer or an emitter.
struct PathData {
    std::string name;
    engine::Vec3 startOffset;
    engine::Vec3 startSpread;
    bool repeatForever = false;
    int repeatCount = 0;
    EaseType easeType = EaseType::None;
    bool rebuildEachPass = false; ///< draw the spreads anew for each pass
    std::vector<PathPointData> points;

    /// Replaces the points with those of an editor's text: "|" between points, "&" between a point's 48 fields and "#"
    /// between the five tokens of each event in the last field. A point with another number of fields is skipped.
    void parseStringToPathPointData(const std::string& text);

    bool operator==(const PathData&) const = default;
};

} // namespace cc
