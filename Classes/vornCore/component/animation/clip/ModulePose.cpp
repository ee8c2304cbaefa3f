/*
 * Works out how a sprite must be placed, turned, scaled and coloured to show one module of a
 * frame. Mirroring is done per module: its orientation is exchanged for the mirror image, its
 * centre changes sides and its tint angle is reversed.
 */
#include "vornCore/component/animation/clip/ModulePose.h"

#include "vornCore/component/base/Lookup.h"

namespace cc {

namespace {

constexpr int kHalfTurn = 180;
constexpr int kFullTurn = 360;

struct Orientation {
    bool isSideways() const { return rotation % kHalfTurn != 0; }

    bool flippedX;
    int rotation;
    int mirror; ///< The code of its mirror image.
};

/// By transform code.
constexpr Orientation kOrientations[] = {{false, 0, 4}, {false, 270, 6}, {false, 180, 5}, {false, 90, 7},
                                         {true, 0, 0},  {true, 180, 2},  {true, 90, 1},   {true, 270, 3}};

Orientation orientationOf(int code, bool mirrored)
{
    const Orientation* orientation = elementAt(kOrientations, code);
    if (!orientation)
        return {};
    // The mirror codes come in pairs: code 1, turned by 270, becomes 6, flipped and turned by 90,
    // and 6 leads back to 1.
    return mirrored ? kOrientations[orientation->mirror] : *orientation;
}

engine::Vec2 swappedIf(bool swap, engine::Vec2 v)
{
    return swap ? engine::Vec2(v.y, v.x) : v;
}

} // namespace

ModulePose ModulePose::of(const AnimationData& data, const AnimationData::FrameModule& placed, bool mirrored)
{
    const Orientation orientation = orientationOf(placed.transform, mirrored);
    // A quarter turn exchanges width and height. A 40 by 10 module with code 1, placed at (100,
    // 50), covers 10 by 40, so its centre is (105, 30).
    const engine::Vec2 extent = swappedIf(orientation.isSideways(), data.modules[placed.module].rect.size.toVec2());

    ModulePose pose{.centre = {placed.x + extent.x / 2, placed.y - extent.y / 2},
                    .rotation = float(orientation.rotation),
                    .flippedX = orientation.flippedX};
    if (mirrored)
        pose.centre.x = -pose.centre.x;

    if (const AnimationData::Tint* tint = elementAt(data.tints, placed.tint)) {
        // A mirrored turn runs the other way: 30 degrees become 330.
        pose.rotation += mirrored ? kFullTurn - tint->angle : tint->angle;
        pose.scale = swappedIf(orientation.isSideways(), tint->scale);
        pose.color = tint->color;
    }
    return pose;
}

} // namespace cc
