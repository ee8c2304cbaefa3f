#include "tests/support/Paths.h"

namespace test {

std::string sourcePath(std::string_view relative)
{
    return std::string(TARNABY_SOURCE_DIR "/").append(relative);
}

std::string buildPath(std::string_view relative)
{
    return std::string(TARNABY_BUILD_DIR "/").append(relative);
}

} // namespace test
