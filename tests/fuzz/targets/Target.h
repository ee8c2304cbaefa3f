#pragma once

#include <span>
#include <string_view>

namespace fuzz {

using Input = std::string_view;

/// Stands between the files of an input that holds several.
inline constexpr std::string_view kNextFile = "<<next>>";

/// A reader of outside bytes, together with some use of what it has read.
struct Target {
    enum class Form { Binary, Text };

    std::string_view name;
    Form form;
    /// Tells whether the reader took the input for a good file. Call it through `Sandbox::run`.
    bool (*run)(Input);
};

std::span<const Target> targets();
/// Null for an unknown name.
const Target* findTarget(std::string_view name);

} // namespace fuzz
