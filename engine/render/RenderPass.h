#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class RenderTarget;

/// What is waiting to be drawn into the frame or into one target.
struct RenderPass {
    struct Clip {
        ClipState state;
        /// Set inside a stencil clip, whose batches must stay together.
        std::optional<float> globalZ;
        int stencilDepth = 0;
    };

    /// Null for the frame.
    RenderTarget* target = nullptr;
    std::optional<Color4F> clearColor;
    Rect viewport;
    Mat4 viewProjection{1};
    DrawList list;
    /// Never empty; the last is in force.
    std::vector<Clip> clips{1};

    DrawList::Placement place(float globalZ) const
    {
        return {clips.back().state, clips.back().globalZ.value_or(globalZ)};
    }
    bool isClippedAway() const { return clips.back().state.scissor && clips.back().state.scissor->isEmpty(); }
};

} // namespace engine
