#pragma once

#include "tools/assetc/markup/Element.h"

namespace assetc {

/// A property of a bone, or of the slot that rides on it, which can be set at rest and keyed in animations.
struct Channel {
    enum class Owner { Bone, Slot };
    enum class Value {
        Number,
        Mirrored, ///< a number that changes its sign, since the runtime's y points up and the sources' down
        Share,    ///< a number from 0 to 1
        Colour,
        Picture,
    };

    /// Fails on an attribute of `element` that is no channel.
    static const Channel& named(const Element& element, std::string_view attribute);

    std::string_view attribute; ///< in the source
    const char* member;         ///< in the skeleton file
    Owner owner;
    Value value;
};

struct Key {
    double time = 0;
    std::string value;
    std::string curve;
};

/// Reads one channel of a <keys> element: "time:value[:curve] ...", or a lone value that holds throughout.
std::vector<Key> readKeys(const Element& keys, std::string_view attribute);

} // namespace assetc
