/*
 * Queues what is drawn, pass by pass, and paints a pass when it is flushed. Calls act on the last
 * pass of a stack: the first is the frame, and beginTarget() and endTarget() push and pop the
 * others. Each request is stored with the clip in force when it arrives, so clips can be popped
 * long before anything is painted. beginFrame() belongs where no target is open, and pushes and
 * pops must pair up.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/GLPainter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextureBudget.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <array>
#include <cassert>

namespace engine {
namespace {

constexpr int kStencilBits = 8;
constexpr float kTargetDepth = 1024;
/// How far, in pixels, an edge may lean and still count as upright.
constexpr float kUprightTolerance = 0.1f;

/// The corners in pixels, going round.
std::array<Vec2, 4> projectCorners(const RenderPass& pass, const Rect& area, const Mat4& transform)
{
    const Mat4 toClipSpace = pass.viewProjection * transform;
    const auto project = [&](float x, float y) {
        const Vec4 point = toClipSpace * Vec4(x, y, 0, 1);
        // Clip space runs from -1 to 1. In a viewport of 800 by 600 at the origin, the point (0,
        // -0.5) lands on pixel (400, 150).
        return pass.viewport.origin + (Vec2(point) / point.w + 1.f) / 2.f * pass.viewport.size.toVec2();
    };
    return {project(area.getMinX(), area.getMinY()), project(area.getMaxX(), area.getMinY()),
            project(area.getMaxX(), area.getMaxY()), project(area.getMinX(), area.getMaxY())};
}

Rect roundedBounds(const std::array<Vec2, 4>& corners)
{
    // Edges are rounded, not the size: 10.4 to 20.6 becomes 10 to 21, and a neighbour that starts
    // at 20.6 also starts at 21, without a gap or an overlap.
    const Vec2 least = glm::round(glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])));
    const Vec2 most = glm::round(glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3])));
    return {least, Size(most - least)};
}

/// The default program has two spellings, which must not split a batch.
Material normalised(Material material)
{
    if (material.programState && material.programState == ProgramState::getDefault())
        material.programState = nullptr;
    return material;
}

} // namespace

Renderer& Renderer::getInstance()
{
    static auto* instance = new Renderer;
    return *instance;
}

Renderer::Renderer() : _painter(std::make_unique<GLPainter>())
{
    // The frame's own pass stays at the bottom of the stack, so pass() has one to return.
    _passes.push_back(std::make_unique<RenderPass>());
}

Renderer::~Renderer() = default;

void Renderer::beginFrame(const Rect& viewportPixels)
{
    _stats = {};
    if (_framePainted)
        TextureBudget::getInstance().beginFrame();
    pass().viewport = viewportPixels;
    pass().clearColor = _clearColor;
    // Drops whatever was queued since the last flush. The flush below then has an empty list and
    // only clears.
    pass().list.clear();
    flush();
}

void Renderer::setViewProjection(const Mat4& viewProjection)
{
    pass().viewProjection = viewProjection;
}

const Mat4& Renderer::getViewProjection() const
{
    return pass().viewProjection;
}

void Renderer::flush()
{
    RenderPass& current = pass();
    current.list.sort();
    _stats.drawCalls += int(current.list.batches().size());
    _stats.vertices += int(current.list.vertices().size());
    if (gl::hasContext() && (_framePainted || current.target))
        _painter->paint(current);
    current.list.clear();
    // Only the first flush after the colour is set clears; later ones add to the picture.
    current.clearColor.reset();
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads, const Mat4& transform, float globalZ)
{
    if (!pass().isClippedAway())
        pass().list.addQuads(normalised(material), pass().place(globalZ), quads, transform);
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             std::span<const uint16_t> indices, const Mat4& transform, float globalZ)
{
    if (vertices.size() > DrawList::kMaxBatchVertices)
        log("Cannot draw a mesh of %zu vertices", vertices.size());
    else if (!indices.empty() && !pass().isClippedAway())
        pass().list.addTriangles(normalised(material), pass().place(globalZ), vertices, indices, transform);
}

void Renderer::drawCustom(std::function<void()> draw, float globalZ)
{
    if (draw && !pass().isClippedAway())
        pass().list.addCustom(std::move(draw), pass().place(globalZ));
}

bool Renderer::isVisible(const Rect& area, const Mat4& transform) const
{
    const Mat4& viewProjection = pass().viewProjection;
    const Vec4 centre = viewProjection * (transform[0] * area.getMidX() + transform[1] * area.getMidY() + transform[3]);
    if (std::abs(centre.x) <= centre.w && std::abs(centre.y) <= centre.w)
        return true;

    // The furthest that the rectangle extends from its centre along each axis of clip space. With
    // w at 1, a centre at x = 1.2 and a reach of 0.3 give 0.9, so part of it may be in view.
    const Vec4 reach = glm::abs(viewProjection * transform[0] * (area.size.width / 2)) +
                       glm::abs(viewProjection * transform[1] * (area.size.height / 2));
    // The largest w that the rectangle can have. Using it errs towards visible, also under
    // perspective.
    const float edge = centre.w + reach.w;
    return std::abs(centre.x) - reach.x <= edge && std::abs(centre.y) - reach.y <= edge;
}

bool Renderer::ignoresTransparent(const Material& material) const
{
    // With a source of all zeros, both factors multiply what is already there by 1.
    const bool keepsBackground =
        material.blend.dst == BlendFactor::OneMinusSrcAlpha || material.blend.dst == BlendFactor::One;
    // A program of its own may output something else for a transparent vertex, and a stencil shape
    // counts for its coverage, not its colour.
    return keepsBackground && !material.programState && !pass().clips.back().state.shapeBit;
}

bool Renderer::isAxisAligned(const Rect& area, const Mat4& transform) const
{
    const auto corners = projectCorners(pass(), area, transform);
    for (size_t i = 0; i < corners.size(); ++i) {
        // An edge of (100, 0.05) pixels passes and one of (100, 0.5) does not. Quarter turns pass
        // too, since either component may be the small one.
        const Vec2 edge = glm::abs(corners[i] - corners[(i + 1) % corners.size()]);
        if (std::min(edge.x, edge.y) > kUprightTolerance)
            return false;
    }
    return true;
}

void Renderer::pushScissor(const Rect& area, const Mat4& transform)
{
    RenderPass::Clip clip = pass().clips.back();
    const Rect box = roundedBounds(projectCorners(pass(), area, transform));
    // Without an outer scissor the viewport is the limit: a box from 50 to 150 in a viewport 100
    // wide leaves 50 to 100. An empty result makes the draw calls skip their work.
    clip.state.scissor = clip.state.scissor.value_or(pass().viewport).intersectedWith(box);
    pass().clips.push_back(clip);
}

void Renderer::pushStencil(const std::function<void()>& drawShape, bool inverted, float alphaThreshold, float globalZ)
{
    RenderPass::Clip inside = pass().clips.back();
    // All bits are taken. The same clip is pushed again so that popClip() still has one to remove;
    // the shape is not drawn, and the outer clips go on applying.
    if (inside.stencilDepth == kStencilBits) {
        pass().clips.push_back(inside);
        return;
    }
    // Each depth owns one stencil bit: depth 0 gives 1, depth 2 gives 4. Counting up before the
    // copy below lets a stencil pushed by drawShape take the next bit.
    const auto bit = uint8_t(1 << inside.stencilDepth++);
    // Inside another stencil the outer z wins, so sorting cannot move these batches out of the
    // outer group.
    inside.globalZ = inside.globalZ.value_or(globalZ);

    RenderPass::Clip shape = inside;
    shape.state.shapeBit = bit;
    shape.state.inverted = inverted;
    shape.state.alphaThreshold = alphaThreshold;
    pass().clips.push_back(shape);
    // Queued ahead of the shape at the same z, so the bit is reset before the shape is drawn.
    drawCustom([inverted] { GLPainter::resetShapeBit(inverted); }, globalZ);
    drawShape();

    // Added only now, so the shape itself was tested against the outer bits alone. Two nested
    // clips require 1 | 2 = 3.
    inside.state.requiredBits |= bit;
    // Replaces the shape's clip instead of pushing another, so a single popClip() undoes the whole
    // call. drawShape must have popped whatever it pushed.
    pass().clips.back() = inside;
}

void Renderer::popClip()
{
    assert(pass().clips.size() > 1);
    pass().clips.pop_back();
}

void Renderer::beginTarget(RenderTarget& target, const Color4F* clearColor)
{
    const Size size = target.getTexture()->getContentSizeInPixels();
    _passes.push_back(std::make_unique<RenderPass>());
    // Only the address is kept, so the target must live until endTarget(). The new pass starts
    // with no clips from the outer one.
    pass().target = &target;
    pass().viewport = {{}, size};
    pass().viewProjection = glm::ortho(0.f, size.width, 0.f, size.height, -kTargetDepth, kTargetDepth);
    if (clearColor)
        pass().clearColor = *clearColor;
}

void Renderer::endTarget()
{
    assert(_passes.size() > 1);
    // Painted at once, ahead of what the outer pass still has queued, so that can already sample
    // the texture.
    flush();
    _passes.pop_back();
}

Image Renderer::readFrame(int pixelsWide, int pixelsHigh) const
{
    if (!gl::hasContext())
        return {};
    Image frame = readPixels(pixelsWide, pixelsHigh);
    for (Color4B& pixel : frame.pixels())
        pixel.a = 255;
    return frame;
}

} // namespace engine
