#include "tools/assetc/core/Files.h"
#include "tools/assetc/core/SourceError.h"
#include "tools/assetc/core/Step.h"
#include "tools/assetc/levels/LevelFile.h"
#include "tools/assetc/levels/LevelSource.h"

#include <charconv>

namespace assetc {
namespace {

/// The number that the file's name begins with, or 0.
int numberOf(const std::string& path)
{
    const std::string name = stemOf(path);
    int number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

} // namespace

void compileLevels(Step& step)
{
    std::vector<std::string> paths = step.sources();
    std::ranges::stable_sort(paths, {}, numberOf);

    // The map shows as many levels as there are, numbered from 1, so a gap would be a button that opens nothing.
    std::vector<Level> levels;
    for (const std::string& path : paths) {
        const int number = int(levels.size()) + 1;
        if (numberOf(path) != number)
            throw SourceError(path + ": the name must begin with the next level's number, " + std::to_string(number));
        levels.push_back(readLevel(step.json(path), number));
    }
    step.write("data/levels.json", writeLevelFile(levels));
}

} // namespace assetc
