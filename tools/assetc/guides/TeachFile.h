#pragma once

#include <string>
#include <variant>
#include <vector>

namespace assetc {

/// The content of "teachData.bin".
struct TeachFile {
    enum class Kind { Int = 1, Text, Rect, Decimal, Animation, Choice, Point, Action };
    /// A text, or the one, two or four numbers of its kind.
    using Value = std::variant<std::string, std::vector<double>>;

    struct Type {
        std::string name;
        std::vector<Kind> kinds;
    };
    struct Step {
        int type = 0;
        /// One for each kind of its type.
        std::vector<Value> values;
    };

    std::vector<Type> types;
    std::vector<std::vector<Step>> guides;

    std::string bytes() const;
};

} // namespace assetc
