// fuzz-seeds FOLDER: writes each target's seeds into FOLDER/<target>.
#include "engine/io/FileUtils.h"
#include "tests/fuzz/seeds/Seeds.h"

// Stops with a failure at the first seed that can't be written. Numbers start at 0, so the second
// seed for "levels" goes to FOLDER/levels/seed-1.
int main(int argc, char** argv)
{
    if (argc != 2)
        return EXIT_FAILURE;
    for (const auto& [target, seeds] : fuzz::makeSeeds())
        for (size_t i = 0; i < seeds.size(); ++i)
            if (!engine::FileUtils().writeStringToFile(seeds[i],
                                                       argv[1] + ("/" + target) + "/seed-" + std::to_string(i)))
                return EXIT_FAILURE;
    return EXIT_SUCCESS;
}
