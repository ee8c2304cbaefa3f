#pragma once

#include "tools/assetc/actions/ActionFile.h"

#include <span>
#include <string_view>

namespace assetc {

/// How the nodes of one type are written in the source: [name, parameters..., children...].
struct ActionType {
    enum Parameter {
        Whole,
        Decimal,
        Point,
        Angles,
        Text,
        ActionName,
        /// The name of a form of "forms/".
        FormName,
        /// A file of the resources, such as "sounds/button.mp3", or "" for none.
        File,
        /// A list of points that fills `kPathSlots` slots.
        Path,
        /// The name of a particle group of "particles/".
        ParticleGroup,
    };
    enum Children { None, One, Several };
    static constexpr int kPathSlots = 10;

    /// Its row in the file's schema.
    ActionFile::Type stored() const;

    std::string_view name;
    std::vector<Parameter> parameters;
    Children children = None;
};

/// By type id.
std::span<const ActionType> actionTypes();

} // namespace assetc
