/*
 * Keeps a fixed set of quads and a list of indices that selects which of them to draw, split into
 * runs because a 16-bit index reaches only so many vertices.
 */
#include "engine/render/QuadMesh.h"

#include "engine/render/GLPainter.h"
#include "engine/render/Renderer.h"

namespace engine {

QuadMesh::QuadMesh(std::vector<Quad> quads) : _quads(std::move(quads))
{
    for (size_t quad = 0; quad < _quads.size(); ++quad)
        show(quad);
}

size_t QuadMesh::getShownCount() const
{
    return _indices.size() / std::size(kQuadIndices);
}

void QuadMesh::hideAll()
{
    _indices.clear();
    _runs.clear();
}

void QuadMesh::show(size_t quad)
{
    if (quad >= _quads.size())
        return;
    // With four vertices to a quad and 65,536 to a batch, quad 16,385 starts at vertex 65,540:
    // firstVertex is 65,536 and withinRun is 4. Going back to an earlier range opens another run.
    const size_t withinRun = quad * kQuadVertices % DrawList::kMaxBatchVertices;
    const size_t firstVertex = quad * kQuadVertices - withinRun;
    if (_runs.empty() || _runs.back().firstVertex != firstVertex)
        _runs.push_back({firstVertex, _indices.size()});

    for (const uint16_t corner : kQuadIndices)
        _indices.push_back(uint16_t(withinRun + corner));
    _runs.back().indexCount += std::size(kQuadIndices);
    _indicesStale = true;
}

void QuadMesh::draw(Renderer& renderer, const Material& material, const Mat4& transform, float globalZ)
{
    if (_runs.empty())
        return;
    // The references keep mesh, texture and state alive until the flush, while the matrix is fixed
    // now.
    auto paint = [self = RefPtr(this), texture = RefPtr(material.texture), state = RefPtr(material.programState),
                  blend = material.blend, matrix = renderer.getViewProjection() * transform] {
        GLPainter::drawMesh(*self, {texture, state, blend}, matrix);
    };
    renderer.drawCustom(std::move(paint), globalZ);
}

} // namespace engine
