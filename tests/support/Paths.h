#pragma once

#include <string>
#include <string_view>

namespace test {

/// A file of the checkout, such as "tests/board/levels.json".
std::string sourcePath(std::string_view relative);
/// A file of the build folder, such as "Resources" or "bin/board-sim". The Arm build finds these in the desktop's.
std::string buildPath(std::string_view relative);
/// Where a test leaves a picture for people to look at: `name` in "screenshots" of the folder of the build that the
/// test belongs to, which this creates.
std::string screenshotPath(std::string_view name);

} // namespace test
