#pragma once

#include "engine/core/Ref.h"
#include "engine/render/GLContext.h"
#include "engine/render/Material.h"
#include "engine/render/Vertex.h"

#include <vector>

namespace engine {

class Renderer;

/// Any number of quads that never change. They reach GL once (and again after a lost context); choosing which of them
/// to show rewrites only indices.
class QuadMesh : public Ref {
public:
    /// All are shown at first.
    explicit QuadMesh(std::vector<Quad> quads);

    const std::vector<Quad>& getQuads() const { return _quads; }
    size_t getShownCount() const;

    void hideAll();
    /// Adds a quad to those shown. In ascending order they take the fewest draw calls.
    void show(size_t quad);

    /// The quads that are shown when the renderer flushes are the ones drawn.
    void draw(Renderer& renderer, const Material& material, const Mat4& transform, float globalZ);

private:
    friend class GLPainter;

    /// One draw call: indices into as many vertices as 16 bits address.
    struct Run {
        size_t firstVertex = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    std::vector<Quad> _quads;
    std::vector<uint16_t> _indices;
    std::vector<Run> _runs;
    bool _indicesStale = true;
    gl::Handle _vertexBuffer;
    gl::Handle _indexBuffer;
};

} // namespace engine
