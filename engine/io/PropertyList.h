#pragma once

#include "engine/core/Value.h"

#include <optional>

namespace engine {

/// Reads an XML property list whose root is a dictionary. Data and dates stay strings. Nothing when it is malformed.
std::optional<ValueMap> parsePropertyList(std::string_view xml);

/// The same from a file; a missing or malformed one gives a log line that names it.
std::optional<ValueMap> loadPropertyList(const std::string& path);

} // namespace engine
