// random-levels [--levels N] [--games G] [--seed S] [--refusals 1] [--show SEED]: makes N random level sources,
// compiles them, and plays G games of each that compiles with the random bot; --show prints one source. Exits 1 when a
// level fails otherwise than by a refusal; a crash, a sanitizer's report or a failed assertion ends it as well.
#include "tests/fuzz/levels/LevelLottery.h"
#include "tests/fuzz/levels/RandomLevel.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    fuzz::LevelLottery::Options options;
    for (int arg = 1; arg + 1 < argc; arg += 2) {
        const int value = std::atoi(argv[arg + 1]);
        if (std::strcmp(argv[arg], "--levels") == 0)
            options.levels = value;
        else if (std::strcmp(argv[arg], "--games") == 0)
            options.games = value;
        else if (std::strcmp(argv[arg], "--seed") == 0)
            options.seed = uint32_t(value);
        else if (std::strcmp(argv[arg], "--refusals") == 0)
            options.showsRefusals = value != 0;
        else if (std::strcmp(argv[arg], "--show") == 0)
            return std::cout << fuzz::randomLevelSource(uint32_t(value)), 0;
        else
            return std::cerr
                       << "usage: random-levels [--levels N] [--games G] [--seed S] [--refusals 1] [--show SEED]\n",
                   2;
    }
    const fuzz::LevelLottery lottery = fuzz::LevelLottery::run(options);
    for (const std::string& fault : lottery.faults)
        std::cerr << fault << '\n';
    std::cout << lottery.summary() << '\n';
    return lottery.faults.empty() ? 0 : 1;
}
