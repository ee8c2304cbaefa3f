#pragma once

#include "tools/assetc/core/NameTable.h"

namespace assetc {

class Step;

/// For each clip, the number of steps of each of its actions.
using ClipSteps = std::map<std::string, std::vector<int>>;

/// For every skeleton and clip of the art packs, the positions of its animations, and where asked the steps of the
/// clips. Nothing is drawn for this.
std::map<std::string, NameTable> animationIdsByFile(Step& step, ClipSteps* steps = nullptr);

} // namespace assetc
