#pragma once

#include "engine/render/Material.h"
#include "engine/render/Vertex.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class GLPainter;
class Image;
class RenderTarget;
struct RenderPass;

struct RenderStats {
    int drawCalls = 0;
    int vertices = 0;
};

/// Collects what the nodes draw and hands it to GL in as few calls as it can, ordered by global z and then by arrival.
/// Geometry is copied, and textures and program states are retained, so a caller keeps nothing alive. Without a GL
/// context it batches and counts all the same.
class Renderer {
public:
    static Renderer& getInstance();
    ~Renderer();

    /// Clears the whole frame and the counters. `viewportPixels` starts at the frame's bottom left.
    void beginFrame(const Rect& viewportPixels);
    /// Applies to everything up to the next flush.
    void setViewProjection(const Mat4& viewProjection);
    const Mat4& getViewProjection() const;
    void flush();

    /// Vertices are in node space, with premultiplied colours when the blend expects them.
    void drawQuads(const Material& material, std::span<const Quad> quads, const Mat4& transform, float globalZ);
    /// At most 65,536 vertices, three indices to a triangle.
    void drawTriangles(const Material& material, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                       const Mat4& transform, float globalZ);
    /// `draw` makes GL calls of its own when its turn comes, with clipping in force and no buffer bound. It is not
    /// called without a context. What it uses must live until the flush.
    void drawCustom(std::function<void()> draw, float globalZ);

    /// False when a rectangle in node space is certainly outside the view.
    bool isVisible(const Rect& area, const Mat4& transform) const;
    /// Whether drawing in a fully transparent colour would change nothing, and can be left out.
    bool ignoresTransparent(const Material& material) const;

    /// Whether a scissor can clip to exactly this rectangle, that is, whether it ends up parallel to the frame.
    bool isAxisAligned(const Rect& area, const Mat4& transform) const;
    /// Clips what follows to the bounding box of `area`, within any clipping already in force, until popClip().
    void pushScissor(const Rect& area, const Mat4& transform);
    /// Clips what follows to the shape that `drawShape` draws, or to its outside, until popClip(). With a threshold
    /// below 1 the shape is only where its textures' alpha is above that. Everything up to popClip() is ordered at
    /// `globalZ`, whatever its own. Nests eight deep.
    void pushStencil(const std::function<void()>& drawShape, bool inverted, float alphaThreshold, float globalZ);
    void popClip();

    /// Sends what follows into `target`, a pixel to a unit, until endTarget() draws it. Works inside and outside a
    /// frame, and nests.
    void beginTarget(RenderTarget& target, const Color4F* clearColor);
    void endTarget();

    void setClearColor(const Color4F& color) { _clearColor = color; }
    /// While off, the frame is batched and counted but not painted. Render targets, which outlast it, still are.
    void setFramePainted(bool painted) { _framePainted = painted; }
    /// Since beginFrame(). The time spent in GL is gl::DriverTimer's.
    const RenderStats& getStats() const { return _stats; }
    /// The frame as drawn so far, opaque. Empty without a context.
    Image readFrame(int pixelsWide, int pixelsHigh) const;

private:
    Renderer();
    RenderPass& pass() const { return *_passes.back(); }

    std::vector<std::unique_ptr<RenderPass>> _passes;
    std::unique_ptr<GLPainter> _painter;
    Color4F _clearColor{0, 0, 0, 1};
    RenderStats _stats;
    bool _framePainted = true;
};

} // namespace engine
