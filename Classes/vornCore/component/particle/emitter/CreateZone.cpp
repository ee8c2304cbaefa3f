/*
 * Fills two parallel spans with birth offsets around the emitter's origin, x in one and y in the
 * other. The record's shape picks a sampler, and the samplers share one random source but draw
 * different numbers of values from it. Adding or dropping a draw in one of them therefore shifts
 * whatever is drawn later in the same batch.
 */
#include "vornCore/component/particle/emitter/CreateZone.h"

#include "engine/core/Random.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"

#include <algorithm>
#include <cmath>

namespace cc {
namespace {

using engine::ParticleRandom;
using engine::Vec2;

/// The axis that a point of an outline is drawn along; the longer one gets the more points.
int pickAxis(Vec2 half, ParticleRandom& random)
{
    // A zone without extent would divide 0 by 0, so it settles on axis 0. Half extents of (30, 10)
    // give a share of 0.75, so draws of magnitude up to 0.75 pick axis 0.
    const float widthShare = half.x + half.y == 0 ? 1 : half.x / (half.x + half.y);
    return std::abs(random.next()) <= widthShare ? 0 : 1;
}

float sign(float factor)
{
    return factor < 0 ? -1.f : 1.f;
}

Vec2 onRectangleEdge(Vec2 half, ParticleRandom& random)
{
    const int axis = pickAxis(half, random);
    const float x = random.next();
    const float y = random.next();
    // The coordinate off the chosen axis is pinned to -1 or 1, which puts the point on a side.
    // Half extents (30, 10), axis 0, x 0.5 and y -0.2 give (15, -10).
    return half * (axis == 0 ? Vec2(x, sign(y)) : Vec2(sign(x), y));
}

Vec2 inEllipse(Vec2 half, bool edgeOnly, ParticleRandom& random)
{
    const int driving = pickAxis(half, random);
    const int other = 1 - driving;
    const float along = random.next();
    const float side = random.next();

    Vec2 point;
    point[driving] = half[driving] * along;
    // Completes a point of the unit circle: 0.6 along the driving axis leaves 0.8 for the other.
    // If the driving extent is 0 the outline is only a line, and the plain random value spreads
    // points along it.
    point[other] = half[other] * (half[driving] == 0 ? side : sign(side) * std::sqrt(1 - along * along));
    if (edgeOnly)
        return point;
    const float inwards = random.next();
    // One factor for both coordinates keeps the point on its line through the centre.
    return point[driving] == 0 ? point : point * inwards;
}

Vec2 inCustomZone(const ParticleCustomCreateZoneData& zone, Vec2 half, ParticleRandom& random)
{
    // An entry packs a pixel, x in the high 16 bits and y in the low 16. With origin (1, 10),
    // 0x00030005 becomes (2, 5) before the spread, as y is flipped. The list must not be empty,
    // which the caller checks.
    const uint32_t pixel = zone.points[engine::randomInt(0, int(zone.points.size()) - 1)];
    return {random.around(float(pixel >> 16) - zone.originX, half.x),
            random.around(zone.originY - float(pixel & 0xffff), half.y)};
}

} // namespace

void placeInCreateZone(const ExtendParticleData& record, Vec2 half, ParticleRandom& random, std::span<float> xs,
                       std::span<float> ys)
{
    const auto placeEach = [&](auto nextPoint) {
        // The loop is bounded by xs alone, so ys must be at least as long.
        for (size_t i = 0; i < xs.size(); ++i) {
            const Vec2 point = nextPoint();
            xs[i] = point.x;
            ys[i] = point.y;
        }
    };

    switch (record.createZoneShape) {
    case CreateZoneShape::Rectangle:
        if (record.zoneEdgeOnly)
            return placeEach([&] { return onRectangleEdge(half, random); });
        std::ranges::generate(xs, [&] { return half.x * random.next(); });
        std::ranges::generate(ys, [&] { return half.y * random.next(); });
        return;
    case CreateZoneShape::Ellipse:
        return placeEach([&] { return inEllipse(half, record.zoneEdgeOnly, random); });
    case CreateZoneShape::Custom:
        const auto* zone = valueAt(ExtendParticleDataManager::getInstance().createZones, record.customZoneName);
        if (zone && !zone->points.empty())
            return placeEach([&] { return inCustomZone(*zone, half, random); });
    }
    // The slots may still hold places of dead particles, so zeros are written and not just
    // assumed.
    placeEach([] { return Vec2(); });
}

} // namespace cc
