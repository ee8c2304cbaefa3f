#pragma once

#include <string>
#include <string_view>

namespace test {

/// A file of the checkout, such as "tests/board/levels.json".
std::string sourcePath(std::string_view relative);
/// A file of the build folder, such as "Resources" or "bin/board-sim".
std::string buildPath(std::string_view relative);

} // namespace test
