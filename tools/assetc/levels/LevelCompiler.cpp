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
    for (size_t index = 0; index < paths.size(); ++index) {
        const std::string& path = paths[index];
        const int number = int(index) + 1;
        if (index > 0 && numberOf(path) == numberOf(paths[index - 1]))
            throw SourceError(path + ": has the number " + std::to_string(numberOf(path)) + ", as " + paths[index - 1] +
                              " has");
        if (numberOf(path) != number)
            throw SourceError(path + ": the name must begin with the next level's number, " + std::to_string(number));
        levels.push_back(readLevel(step.json(path), number));
    }
    step.write("data/levels.json", writeLevelFile(levels));
}

} // namespace assetc
