#pragma once

#include "engine/render/Material.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Vertex.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// The two triangles of a Quad.
inline constexpr uint16_t kQuadIndices[] = {0, 1, 2, 3, 2, 1};
inline constexpr size_t kQuadVertices = 4;

/// Which pixels a batch may touch. Every stencil clip in force owns one bit of the stencil buffer.
struct ClipState {
    /// In whole pixels.
    std::optional<Rect> scissor;
    /// The bits that must be set for a pixel to be drawn.
    uint8_t requiredBits = 0;
    /// When not 0, the batch draws no colour but sets this bit, or clears it when inverted.
    uint8_t shapeBit = 0;
    bool inverted = false;
    float alphaThreshold = 1;

    bool operator==(const ClipState&) const = default;
};

/// One draw call, or one custom function.
struct Batch {
    RefPtr<Texture2D> texture;
    RefPtr<ProgramState> programState;
    BlendFunc blend;
    ClipState clip;
    float globalZ = 0;
    std::function<void()> custom;

    size_t firstVertex = 0;
    size_t vertexCount = 0;
    /// Indices count from `firstVertex`.
    size_t firstIndex = 0;
    size_t indexCount = 0;
};

/// Triangles in world space, gathered into batches as they arrive.
class DrawList {
public:
    static constexpr size_t kMaxBatchVertices = 65536;

    /// Where the next triangles go.
    struct Placement {
        const ClipState& clip;
        float globalZ;
    };

    void addQuads(const Material& material, Placement placement, std::span<const Quad> quads, const Mat4& transform);
    void addTriangles(const Material& material, Placement placement, std::span<const Vertex> vertices,
                      std::span<const uint16_t> indices, const Mat4& transform);
    void addCustom(std::function<void()> draw, Placement placement);

    /// Orders the batches by global z, and joins those that become neighbours.
    void sort();
    /// Keeps the memory.
    void clear();

    std::span<Batch> batches() { return _batches; }
    std::span<const Vertex> vertices() const { return _vertices; }
    std::span<const uint16_t> indices() const { return _indices; }

private:
    /// Books the counts on the last batch or a new one, and returns the index that its next vertex has.
    uint16_t extendBatch(const Material& material, Placement placement, size_t vertexCount, size_t indexCount);

    std::vector<Batch> _batches;
    std::vector<Vertex> _vertices;
    std::vector<uint16_t> _indices;
};

} // namespace engine
