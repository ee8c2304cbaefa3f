#pragma once

#include "tools/assetc/core/Build.h"

namespace assetc {

/// Every compiler of the game's assets.
std::span<const Compiler> compilers();

} // namespace assetc
