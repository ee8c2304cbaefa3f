#pragma once

#include "tools/assetc/core/Json.h"
#include "tools/assetc/levels/Level.h"

namespace assetc {

/// Reads a level in the format of docs/levels.md, and refuses one that cannot work.
Level readLevel(const Json& source, int number);

} // namespace assetc
