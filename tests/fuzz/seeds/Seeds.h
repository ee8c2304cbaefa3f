#pragma once

#include <map>
#include <string>
#include <vector>

namespace fuzz {

using Inputs = std::vector<std::string>;

/// Small good inputs, by the name of their target. Reads the build's compiled resources.
std::map<std::string, Inputs> makeSeeds();

// Those that the asset compiler's writers make, with one seed for each kind of thing that their format knows.
Inputs actionSeeds();
Inputs formSeeds();
Inputs guideSeeds();
Inputs particleSeeds();
Inputs clipSeeds();
Inputs imageContainerSeeds();

} // namespace fuzz
