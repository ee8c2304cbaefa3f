#pragma once

#include <cstdint>
#include <string>

namespace fuzz {

/// The source of a level in the format of docs/levels.md, drawn from `seed`: any mode, board size, grid and key within
/// the documented ranges, with belts, portals, links, sea animals and flowers laid out as the format wants them, and
/// now and then a mistake. The compiler takes some and refuses the rest.
std::string randomLevelSource(uint32_t seed);

} // namespace fuzz
