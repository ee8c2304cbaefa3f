#pragma once

#include "tools/assetc/levels/Level.h"

namespace assetc {

/// The text of "data/levels.json", one level a line.
std::string writeLevelFile(const std::vector<Level>& levels);

} // namespace assetc
