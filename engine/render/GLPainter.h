#pragma once

#include "engine/render/RenderPass.h"

namespace engine {

class QuadMesh;

/// Turns passes into GL calls. Between them the frame is bound, and nothing is clipped or masked. Needs a context.
class GLPainter {
public:
    void paint(RenderPass& pass);

    /// For a custom batch: gives the stencil bit that it may write the value for pixels outside the shape.
    static void resetShapeBit(bool inverted);
    /// For a custom batch: draws the shown quads of a mesh, which `matrix` takes to clip space.
    static void drawMesh(QuadMesh& mesh, const Material& material, const Mat4& matrix);

private:
    static void upload(QuadMesh& mesh);
    void upload(const DrawList& list);
    void draw(const Batch& batch, const Mat4& viewProjection);
    ProgramState& getProgramState(const Batch& batch);

    gl::Handle _vertexBuffer;
    gl::Handle _indexBuffer;
    RefPtr<ProgramState> _alphaTest;
};

} // namespace engine
