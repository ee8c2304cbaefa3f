#pragma once

#include "tools/assetc/core/NameTable.h"

namespace assetc {

class Step;

/// For every skeleton and clip of the art packs, the positions of its animations. Nothing is drawn for this.
std::map<std::string, NameTable> animationIdsByFile(Step& step);

} // namespace assetc
