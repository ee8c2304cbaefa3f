/*
 * Describes each type of guide step as an ordered list of fields, put together from groups that
 * several types share. The order carries the meaning, because values are stored without their
 * keys: a field added to a group shifts the later values of the types that use it. The list is
 * built once, on first use.
 */
#include "tools/assetc/guides/GuideSchemas.h"

namespace assetc {
namespace {

using enum TeachFile::Kind;
using enum GuideField::Rule;
using Fields = std::vector<GuideField>;

Fields join(std::initializer_list<Fields> groups)
{
    Fields all;
    for (const Fields& group : groups)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

// clang-format off
std::vector<GuideSchema> makeSchemas()
{
    // Without a key to find, it stores 0 and keeps the place of the fields after it. In drag and
    // swap it sits where the taps have autoFrame.
    const Fields unused{{"", Int}};
    // One key feeds two values: a "dim" of 128 stores 1 and 128, and no "dim" stores 0 and 0.
    const Fields dim{{"dim", Choice, Given}, {"dim", Int, Opacity}};
    const Fields threshold{{"alphaThreshold", Decimal, Optional, 0.5}};
    const Fields holeActions{{"hole.enter", Action}, {"hole.exit", Action}};
    const Fields hole = join({dim, {{"hole.image", Text, File}}, threshold, holeActions});

    const Fields pointerPlace{{"pointer.offset", Point}, {"pointer.enter", Action}, {"pointer.exit", Action}};
    const Fields pointer = join({{{"pointer.show", Animation}}, pointerPlace});
    // Here "pointer.seconds" feeds two values: 1.5 stores 1 and 1.5.
    const Fields movingPointer = join({
        {{"pointer.show", Animation}, {"pointer.seconds", Choice, Given}, {"pointer.seconds", Decimal}}, pointerPlace});
    const Fields leastFrames{{"leastFrames", Int}};
    const Fields tapFrames = join({leastFrames, {{"autoFrame", Int}}});

    const Fields tipText{{"tip", Choice, Given}, {"tip.text", Text}, {"tip.area", Rect}};
    const Fields tipLook{{"tip.capOrigin", Point}, {"tip.capSize", Point}, {"tip.margin", Point},
                         {"tip.spacing", Decimal}, {"tip.enter", Action}, {"tip.exit", Action}};
    const Fields tip = join({tipText, {{"tip.bubble", Text, File}}, tipLook});
    // Has textAt before the bubble and show after it, so its values from the bubble on sit at
    // other positions than in tip.
    const Fields gameTip = join({tipText, {{"tip.textAt", Point}, {"tip.bubble", Text, File}, {"tip.show", Animation}}, tipLook});
    const Fields skipAndForm{{"tip.skip", Text, File}, {"tip.skipAt", Point}, {"form", Text, Form}};
    const Fields gameTap = join({
        hole, pointer, tapFrames, gameTip, {{"passThrough", Choice}, {"anywhere", Choice}}, skipAndForm});

    // The position in this list is the type's number, from 0 for tap to 8 for swap. The nameless
    // entry holds number 5, so that the later ones keep theirs.
    return {
        {"tap", join({{{"target", Rect, Required}}, hole, pointer, tapFrames, tip, {{"passThrough", Choice}}})},
        {"drag", join({
            {{"onlyOnRelease", Choice}, {"strict", Choice}, {"start", Rect, Required}, {"target", Rect, Required}},
            dim, threshold, {{"hole.image", Text, File}}, holeActions,
            {{"targetHole.image", Text, File}, {"targetHole.enter", Action}, {"targetHole.exit", Action}},
            movingPointer, leastFrames, unused, tip})},
        {"wait", {{"frames", Int}, {"enter", Action}, {"exit", Action}}},
        {"dimAction", {{"run", Action}}},
        {"createDim", {{"run", Action}}},
        {"", {}},
        {"tapElement", join({gameTap, {{"element", Text, Element}}})},
        {"tapCells", join({gameTap, {{"cells", Text, Cells}}})},
        {"swap", join({hole, movingPointer, leastFrames, unused, gameTip, skipAndForm,
                       {{"cells", Text, Cells}, {"path", Text, Cells}}})},
    };
}
// clang-format on

} // namespace

std::span<const GuideSchema> guideSchemas()
{
    // Static, because the returned span points into the vector and must not outlive it.
    static const std::vector<GuideSchema> schemas = makeSchemas();
    return schemas;
}

} // namespace assetc
