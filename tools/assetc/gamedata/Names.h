#pragma once

#include "tools/assetc/core/NameTable.h"

namespace assetc {

class Step;

// For any compiler whose sources refer to these by name. The step runs again when their lists change.

/// Game actions, from "actions/".
NameTable actionIds(Step& step);
/// Animation files and sounds, from "scene/".
NameTable animationIds(Step& step);
NameTable soundIds(Step& step);
/// Particle groups, from "particles/*.groups.json", by name; their numbers mean nothing.
NameTable particleGroupIds(Step& step);
/// Main forms and pop-ups, from "forms/", by name; their numbers mean nothing.
NameTable formIds(Step& step);

} // namespace assetc
