/*
 * Defines the types of actions: what each takes as parameters, in which order, and how many child
 * actions. The same rows serve the reading of the sources and, through `stored`, the schema
 * written to the file, so the two cannot differ in the order of slots.
 */
#include "tools/assetc/actions/ActionTypes.h"

namespace assetc {
namespace {

using enum ActionType::Parameter;
using enum ActionType::Children;
using Kind = ActionFile::Kind;

// A row's position is the id that nodes store: "sequence" is 0 and "repeat" is 3. A row put in the
// middle therefore shifts the ids of all rows below it. A row that leaves out its last member
// takes no children, and "hide" and its like take no parameters either.
const ActionType kTypes[] = {
    {"sequence", {}, Several},
    {"spawn", {}, Several},
    {"repeatForever", {}, One},
    {"repeat", {Whole}, One},
    {"moveTo", {Decimal, Point}},
    {"moveBy", {Decimal, Point}},
    {"scaleTo", {Decimal, Decimal, Decimal}},
    {"scaleBy", {Decimal, Decimal, Decimal}},
    {"rotateTo", {Decimal, Angles}},
    {"rotateBy", {Decimal, Angles}},
    {"skewTo", {Decimal, Decimal, Decimal}},
    {"skewBy", {Decimal, Decimal, Decimal}},
    {"jumpTo", {Decimal, Point, Decimal, Whole}},
    {"jumpBy", {Decimal, Point, Decimal, Whole}},
    {"bezierTo", {Decimal, Point, Point, Point}},
    {"bezierBy", {Decimal, Point, Point, Point}},
    {"fadeIn", {Decimal}},
    {"fadeOut", {Decimal}},
    {"fadeTo", {Decimal, Whole}},
    {"tintTo", {Decimal, Whole, Whole, Whole}},
    {"tintBy", {Decimal, Whole, Whole, Whole}},
    {"blink", {Decimal, Whole}},
    {"delay", {Decimal}},
    {"orbitCamera", {Decimal, Decimal, Decimal, Decimal, Decimal, Decimal, Decimal}},
    {"cardinalSplineTo", {Decimal, Decimal, Path}},
    {"cardinalSplineBy", {Decimal, Decimal, Path}},
    {"catmullRomTo", {Decimal, Path}},
    {"catmullRomBy", {Decimal, Path}},
    {"bounceIn", {}, One},
    {"bounceOut", {}, One},
    {"bounceInOut", {}, One},
    {"backIn", {}, One},
    {"backOut", {}, One},
    {"backInOut", {}, One},
    {"elasticIn", {}, One},
    {"elasticOut", {}, One},
    {"elasticInOut", {}, One},
    {"exponentialIn", {}, One},
    {"exponentialOut", {}, One},
    {"exponentialInOut", {}, One},
    {"sineIn", {}, One},
    {"sineOut", {}, One},
    {"sineInOut", {}, One},
    {"callHost", {Whole}},
    {"runAction", {ActionName}},
    {"removeForm", {FormName}},
    {"showForm", {FormName}},
    {"removeOwnPopUp"},
    {"closeOwnPopUp"},
    {"openPopUp", {FormName}},
    {"hide"},
    {"show"},
    {"playSound", {File}},
    {"removeSelf"},
    {"removePopUp", {FormName}},
    {"closePopUp", {FormName}},
    {"playMusic", {File}},
    {"setTouch", {Whole}},
    {"runOnElement", {Whole, FormName, Text, ActionName}},
    {"setZOrder", {Whole}},
    {"playAnimation", {Text, Whole}},
    {"playParticles", {ParticleGroup}},
    {"uniformFloat", {Decimal, Decimal, Decimal, Text}},
    {"uniformVec4", {Text, Text}},
};

// The kind must suit what `addParameter` stores for the same parameter. An action's name is stored
// as its id and so counts as an integer, while the names of forms, files and particle groups stay
// strings. The cases that break out share the string at the end.
Kind kindOf(ActionType::Parameter parameter)
{
    switch (parameter) {
    case Whole:
    case ActionName:
        return Kind::Int;
    case Decimal:
        return Kind::Float;
    case Point:
    case Path:
        return Kind::FinePoint;
    case Angles:
        return Kind::Vector3;
    case Text:
    case FormName:
    case File:
    case ParticleGroup:
        break;
    }
    return Kind::String;
}

} // namespace

ActionFile::Type ActionType::stored() const
{
    ActionFile::Type type{std::string(name)};
    // A path takes ten slots and any other parameter one, so "catmullRomTo" has 1 + 10 = 11 slots
    // and "cardinalSplineTo" has 12. `addPath` pads its points to the same number.
    for (const Parameter parameter : parameters)
        type.slots.insert(type.slots.end(), parameter == Path ? kPathSlots : 1, kindOf(parameter));
    return type;
}

std::span<const ActionType> actionTypes()
{
    // The table has static storage, so callers may keep the span.
    return kTypes;
}

} // namespace assetc
