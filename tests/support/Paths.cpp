/*
 * Appends names to folders that the build compiles in as string literals.
 */
#include "tests/support/Paths.h"

#include <filesystem>

namespace test {

std::string sourcePath(std::string_view relative)
{
    return std::string(TARNABY_SOURCE_DIR "/").append(relative);
}

std::string buildPath(std::string_view relative)
{
    return std::string(TARNABY_BUILD_DIR "/").append(relative);
}

std::string screenshotPath(std::string_view name)
{
    // An existing folder is fine; one that cannot be made throws.
    std::filesystem::create_directories(TARNABY_SCREENSHOT_DIR);
    return std::string(TARNABY_SCREENSHOT_DIR "/").append(name);
}

} // namespace test
