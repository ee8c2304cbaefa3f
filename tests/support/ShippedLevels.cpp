/*
 * Counts the entries of the top-level array in the build's level file.
 */
#include "tests/support/ShippedLevels.h"

#include "engine/core/ParseJson.h"
#include "tests/support/Paths.h"

#include <fstream>
#include <sstream>

namespace test {

int shippedLevelCount()
{
    std::ostringstream text;
    text << std::ifstream(buildPath("Resources/data/levels.json")).rdbuf();
    rapidjson::Document levels;
    // Anything but an array, such as the empty text of a missing file, gives 0.
    return engine::parseJson(levels, text.str()) && levels.IsArray() ? int(levels.Size()) : 0;
}

} // namespace test
