/*
 * Turns an emitter's JSON into particle records, looking up each key through a chain of levels in
 * which the nearest one wins. A single record without colours is built first: settings, then
 * curves, then the emission schedule. It is then copied for each colour of the palette. The
 * builders read through find() and require(), so they need not know which level a value came from.
 */
#include "tools/assetc/particle/EmitterSource.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace assetc {
namespace {

using cc::ExtendParticleData;
using cc::TimeLine;
using cc::TimeLineType;
using enum TimeLineType;

// Counts the emitter itself, so it can have up to 15 templates behind it; the group's defaults
// come on top. A chain that would grow longer is reported as a cycle.
constexpr size_t kMaxLevels = 16;
/// A burst's cycle outlasts its delay by more than a frame, so that one update is sure to fall into it.
constexpr float kBurstWindow = 0.02f;

struct CurveKey {
    std::string_view key;
    TimeLineType type;
    // With a spread, the source may give a pair of value and spread. The spread is stored under
    // `type + 1`, so its enumerator must directly follow that of the value.
    bool hasSpread = false;
    /// The values that it may take, where it has a limit.
    std::optional<std::pair<float, float>> range = std::nullopt;
};

// clang-format off
constexpr CurveKey kCurveKeys[] = {
    {"life", Life, true}, {"angle", Angle, true}, {"speed", Speed, true}, {"move", MoveScale},
    {"gravityX", GravityX}, {"gravityY", GravityY}, {"zoneWidth", ZoneWidth}, {"zoneHeight", ZoneHeight},
    {"radialAccel", RadialAccel, true}, {"tangentialAccel", TangentialAccel, true}, {"turn", TurnPerFrame},
    {"radius", StartRadius, true}, {"endRadius", EndRadius, true}, {"orbit", RotatePerSecond, true},
    {"size", StartSize, true}, {"scale", SizeScale},
    {"width", StartSizeX, true}, {"widthScale", SizeXScale}, {"height", StartSizeY, true}, {"heightScale", SizeYScale},
    {"rotation", SpinBase, true}, {"spin", EndSpin, true}, {"alpha", AlphaOverLife, false, std::pair(0.f, 255.f)},
    {"fan", FanHalfAngle}, {"fanJitter", FanJitter},
};
// clang-format on

TimeLine constant(float value)
{
    // Two equal points, because a curve has to reach from 0 to 100 percent.
    return {{{0, value}, {100, value}}};
}

float valueWithin(const Json& value, const std::optional<std::pair<float, float>>& range)
{
    return float(range ? value.number(range->first, range->second) : value.number());
}

/// A number, or an object from percent to value.
TimeLine parseCurve(const Json& source, const std::optional<std::pair<float, float>>& range = std::nullopt)
{
    if (source.isNumber())
        return constant(valueWithin(source, range));
    TimeLine curve;
    for (const auto& [key, value] : source.members()) {
        float percent = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), percent);
        // Strictly rising, so a source cannot write a step as two points at one percentage. Text
        // after the number, as in "50%", is refused too.
        if (error != std::errc() || *end != '\0' || (!curve.points.empty() && percent <= curve.points.back().percent))
            value.fail("the keys of a curve are percentages in rising order");
        curve.points.push_back({percent, valueWithin(value, range)});
    }
    if (curve.points.empty() || curve.points.front().percent != 0 || curve.points.back().percent != 100)
        source.fail("a curve runs from 0 to 100");
    return curve;
}

void addCurves(ExtendParticleData& record, const EmitterSource& source)
{
    // These defaults go in before the source's keys are read, since a key that is present replaces
    // the whole curve.
    for (const TimeLineType percentage :
         {MoveScale, RadialAccelScale, TangentialAccelScale, SizeScale, SizeXScale, SizeYScale})
        record.timeLines[percentage] = constant(100);
    record.timeLines[EndRadius] = constant(engine::ParticleOptions::kKeepStart);

    for (const auto& [key, type, hasSpread, range] : kCurveKeys) {
        const auto value = source.find(key);
        if (value && hasSpread && value->isArray()) {
            // A pair is read without the range, so a key with a limit must not have a spread as
            // well; alpha, the only limited one, has none.
            const auto pair = value->items(2);
            record.timeLines[type] = parseCurve(pair[0]);
            record.timeLines[type + 1] = parseCurve(pair[1]);
        } else if (value) {
            record.timeLines[type] = parseCurve(*value, range);
        }
    }
}

// "once" gives a short burst without continuous emission, a number emits for that many seconds,
// and "forever" loops and is never removed. Only the first two get a duration from here, which
// includes the delay. With "forever" the mere presence of a delay is refused, even one of 0.
void addSchedule(ExtendParticleData& record, const EmitterSource& source)
{
    const Json emit = source.require("emit");
    const auto delaySource = source.find("delay");
    const float delay = delaySource ? float(delaySource->number()) : 0;
    if (emit.isString() ? emit.string() != "once" && emit.string() != "forever" : !emit.isNumber())
        emit.fail("must be \"once\", a number of seconds or \"forever\"");
    const bool once = emit.isString() && emit.string() == "once";

    record.loop = emit.isString() && !once;
    record.removeWhenFinished = !record.loop;
    record.continuousEmission = !once;
    if (!record.loop)
        record.duration = delay + (once ? kBurstWindow : float(emit.number()));
    else if (delaySource)
        delaySource->fail("what emits for ever cannot be delayed");

    record.totalParticles = source.require("count").integer(1, engine::kMaxParticles);
    const auto count = float(record.totalParticles);
    // With a delay of 0.5 and 1.5 seconds of emission, the duration is 2 and the start 25. The
    // curve then holds 0 up to 25 percent and jumps to the count there, through two points at the
    // same percentage.
    const float start = 100 * delay / record.duration;
    record.timeLines[MaxParticles] =
        delay > 0 ? TimeLine{{{0, 0}, {start, 0}, {start, count}, {100, count}}} : constant(count);
}

/// From "#rrggbb".
void setColor(ExtendParticleData& record, const Json& source)
{
    const std::string text = source.string();
    unsigned rgb = 0;
    // The length is tested first, so that the indices exist. Parsing stops at the first character
    // that is no hex digit, so reaching the terminator proves that all six were digits. "#ffcc00"
    // gives 255, 204 and 0.
    if (text.size() != 7 || text[0] != '#' || *std::from_chars(&text[1], &text[7], rgb, 16).ptr != '\0')
        source.fail("expected a colour like #ffcc00");
    record.timeLines[StartColorR] = constant(float(rgb >> 16));
    record.timeLines[StartColorG] = constant(float(rgb >> 8 & 0xff));
    record.timeLines[StartColorB] = constant(float(rgb & 0xff));
    record.timeLines[StartColorA] = constant(255);
}

ExtendParticleData uncoloredRecord(const EmitterSource& source)
{
    const auto flag = [&](std::string_view key) { return source.find(key) && source.require(key).boolean(); };
    const auto blend = flag("additive") ? engine::BlendFunc::additive() : engine::BlendFunc::premultiplied();

    ExtendParticleData record;
    record.textureFile = source.require("picture").string();
    record.blendSrc = int(blend.src);
    record.blendDst = int(blend.dst);
    record.emitterMode = source.find("radius") ? engine::ParticleMode::Radius : engine::ParticleMode::Gravity;
    record.positionType = flag("trail") ? engine::ParticlePositionType::Free : engine::ParticlePositionType::Grouped;
    record.createZoneShape = flag("roundZone") ? cc::CreateZoneShape::Ellipse : cc::CreateZoneShape::Rectangle;
    record.zoneEdgeOnly = flag("zoneEdge");
    record.rotationIsDir = flag("pointAhead");
    record.fanEmission = source.find("fan").has_value();
    record.separateSizeXY = source.find("width").has_value();
    record.colorMode = cc::ParticleColorMode::None;
    record.keepSize = true;

    // The results are dropped: these calls only insist that the keys exist, since addCurves()
    // passes over missing ones in silence. A "width" makes "height" compulsory in place of "size".
    source.require("life");
    source.require(record.separateSizeXY ? "height" : "size");
    addCurves(record, source);
    addSchedule(record, source);
    return record;
}

} // namespace

EmitterSource::EmitterSource(const Json& emitter, const Json& templates, const std::optional<Json>& defaults)
    : _levels{emitter}
{
    // Only the last level is searched for a "like", so each template leads to the next. The
    // defaults are appended after the loop because their own "like" names the group's list of
    // emitters and must not be followed here.
    while (const auto like = _levels.back().find("like")) {
        const auto found = templates.find(like->string());
        if (!found || _levels.size() == kMaxLevels)
            like->fail(found ? "the template is like itself" : "no such template");
        _levels.push_back(*found);
    }
    if (defaults)
        _levels.push_back(*defaults);
}

// A nearer value replaces a farther one whole; curves given as objects are not merged. The search
// goes on after the first hit so that the hidden values, whose contents nobody will read, can be
// told to ignore their unknown keys.
std::optional<Json> EmitterSource::find(std::string_view key) const
{
    std::optional<Json> nearest;
    for (const Json& level : _levels) {
        const auto value = level.find(key);
        if (value && nearest)
            value->ignoreUnknownKeys();
        else if (value)
            nearest = value;
    }
    return nearest;
}

Json EmitterSource::require(std::string_view key) const
{
    const auto value = find(key);
    // No level has the key at this point, so asking the emitter itself leaves the missing key to
    // Json's own handling, at the emitter's place in the source.
    return value ? *value : _levels.front()[key];
}

std::vector<ExtendParticleData> EmitterSource::records() const
{
    const ExtendParticleData plain = uncoloredRecord(*this);
    const auto color = find("color");
    if (!color)
        return {plain};

    // An empty palette yields no records at all, unlike a missing one, which yields the plain
    // record.
    std::vector<ExtendParticleData> records;
    for (const Json& each : color->isArray() ? color->items() : std::vector{*color})
        setColor(records.emplace_back(plain), each);
    return records;
}

} // namespace assetc
