#pragma once

#include "engine/core/Color.h"

namespace engine {

class ProgramState;
class Texture2D;

/// How triangles are painted. Consecutive triangles of one material are one draw call.
struct Material {
    /// Null for plain colour.
    Texture2D* texture = nullptr;
    /// Null for the default program.
    ProgramState* programState = nullptr;
    BlendFunc blend;

    bool operator==(const Material&) const = default;
};

} // namespace engine
