/*
 * Gathers world-space triangles into one vertex and one index array, and keeps a list of batches
 * that each cover a contiguous range of both. Quads pass through addTriangles, which first books
 * its counts with extendBatch and then appends just as many elements, so the ranges and the arrays
 * stay in step. Sorting replays the batches in their new order through the same calls, so the rule
 * for joining lives in one place.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

Vertex transformed(Vertex vertex, const Mat4& transform)
{
    // Spelled out: this is the hottest loop of a frame, also in builds that inline nothing.
    const float* m = &transform[0].x;
    const float x = vertex.position.x, y = vertex.position.y, z = vertex.position.z;
    vertex.position.x = m[0] * x + m[4] * y + m[8] * z + m[12];
    vertex.position.y = m[1] * x + m[5] * y + m[9] * z + m[13];
    vertex.position.z = m[2] * x + m[6] * y + m[10] * z + m[14];
    return vertex;
}

// The batch holds references but a Material holds plain pointers, so the result must not outlive
// the batch.
Material materialOf(const Batch& batch)
{
    return {batch.texture, batch.programState, batch.blend};
}

} // namespace

void DrawList::addQuads(const Material& material, Placement placement, std::span<const Quad> quads,
                        const Mat4& transform)
{
    for (const Quad& quad : quads) {
        // kQuadIndices relies on this order: 0, 1, 2 is top left, bottom left, top right, and 3,
        // 2, 1 is bottom right, top right, bottom left.
        const Vertex corners[kQuadVertices] = {quad.topLeft, quad.bottomLeft, quad.topRight, quad.bottomRight};
        addTriangles(material, placement, corners, kQuadIndices, transform);
    }
}

void DrawList::addTriangles(const Material& material, Placement placement, std::span<const Vertex> vertices,
                            std::span<const uint16_t> indices, const Mat4& transform)
{
    // Has to precede the appending, as a new batch takes the present array sizes for its first
    // vertex and index.
    const uint16_t base = extendBatch(material, placement, vertices.size(), indices.size());
    for (const Vertex& vertex : vertices)
        _vertices.push_back(transformed(vertex, transform));
    // The second quad of a batch has base 4, so 0, 1, 2, 3, 2, 1 is stored as 4, 5, 6, 7, 6, 5.
    for (const uint16_t index : indices)
        _indices.push_back(uint16_t(base + index));
}

void DrawList::addCustom(std::function<void()> draw, Placement placement)
{
    _batches.push_back({.clip = placement.clip, .globalZ = placement.globalZ, .custom = std::move(draw)});
}

uint16_t DrawList::extendBatch(const Material& material, Placement placement, size_t vertexCount, size_t indexCount)
{
    // Only the last batch may grow, since joining an earlier one would change the drawing order.
    // The limit keeps indices within 16 bits: a batch of 65532 vertices takes one more quad, whose
    // last index is 65535.
    const auto canJoin = [&](const Batch& last) {
        return materialOf(last) == material && last.globalZ == placement.globalZ && last.clip == placement.clip &&
               !last.custom && last.vertexCount + vertexCount <= kMaxBatchVertices;
    };
    if (_batches.empty() || !canJoin(_batches.back())) {
        _batches.push_back({.texture = material.texture,
                            .programState = material.programState,
                            .blend = material.blend,
                            .clip = placement.clip,
                            .globalZ = placement.globalZ,
                            .firstVertex = _vertices.size(),
                            .firstIndex = _indices.size()});
    }

    Batch& batch = _batches.back();
    const auto base = uint16_t(batch.vertexCount);
    batch.vertexCount += vertexCount;
    batch.indexCount += indexCount;
    return base;
}

void DrawList::sort()
{
    if (std::ranges::is_sorted(_batches, {}, &Batch::globalZ))
        return;
    // Stable, so that batches of equal z keep the order in which they arrived.
    std::ranges::stable_sort(_batches, {}, &Batch::globalZ);

    DrawList sorted;
    sorted._vertices.reserve(_vertices.size());
    sorted._indices.reserve(_indices.size());
    for (Batch& batch : _batches) {
        // The order is settled by now, so z is set to 0 and no longer keeps neighbours from
        // joining. The vertices were transformed when first added, hence the identity matrix
        // below.
        const Placement placement{batch.clip, 0};
        if (batch.custom)
            sorted.addCustom(std::move(batch.custom), placement);
        else
            sorted.addTriangles(materialOf(batch), placement, vertices().subspan(batch.firstVertex, batch.vertexCount),
                                indices().subspan(batch.firstIndex, batch.indexCount), Mat4(1));
    }
    *this = std::move(sorted);
}

void DrawList::clear()
{
    _batches.clear();
    _vertices.clear();
    _indices.clear();
}

} // namespace engine
