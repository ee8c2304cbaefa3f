#pragma once

#include "tools/assetc/guides/TeachFile.h"

#include <span>
#include <string_view>

namespace assetc {

/// One value of a guide step, in the order in which the game reads them.
struct GuideField {
    enum class Rule {
        Optional,
        Required,
        Given,   ///< a choice that stores whether the key is there at all
        Cells,   ///< a required list of [row, column] on the board, stored as a text
        Element, ///< a required text that names an element of the step's form
        File,    ///< an optional text that names a file of the resources, such as a picture
        Form,    ///< a required text that names a form of "forms/"
        Opacity, ///< an optional whole number from 0 to 255
    };

    std::string_view key; ///< "tip.text" is "text" within "tip"; empty for a position that nothing reads
    TeachFile::Kind kind;
    Rule rule = Rule::Optional;
    double fallback = 0; ///< for a single number; an absent action or animation is none
};

struct GuideSchema {
    std::string_view name;
    std::vector<GuideField> fields;
};

/// The position of a schema is its step type.
std::span<const GuideSchema> guideSchemas();

} // namespace assetc
