#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace assetc {

/// How a field is written in a source.
enum class FieldKind {
    Text,
    File, ///< a text that names a file of the resources, such as a font or an image
    List, ///< of texts or numbers; stored as one text with "|" between them
    Int,
    Size, ///< a whole number above 0
    Flag,
    Given, ///< stores whether the field of that name is there at all
    Choice,
    Action,
    Color,
    Number,
    IntPoint, ///< [x, y], stored as two values
    Point,
};

/// One value of a control, in the order in which the control reads them.
struct ControlField {
    std::string_view name; ///< empty for a position that nothing reads
    FieldKind kind;
    std::string_view fallback; ///< JSON; empty for the kind's zero, which for an action is none
    std::span<const std::string_view> choices;
};

struct ControlSchema {
    std::string_view name;
    std::vector<ControlField> fields;
    /// What sources call the element's second animation, if the control uses one.
    std::string_view secondAnimation;
};

/// The position of a schema is its control type id.
std::span<const ControlSchema> controlSchemas();

/// The nine points of a rectangle, in the order of the anchor types.
inline constexpr std::string_view kAnchorNames[] = {"center", "topLeft", "bottomLeft", "topRight", "bottomRight",
                                                    "top",    "bottom",  "left",       "right"};

} // namespace assetc
