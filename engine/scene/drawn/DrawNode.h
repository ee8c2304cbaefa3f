#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <span>
#include <vector>

namespace engine {

/// Plain shapes, kept until clear(). Colours have straight alpha; the node's opacity fades them.
class DrawNode : public Node {
public:
    static constexpr int kCircleSegments = 48;

    static DrawNode* create(float lineWidth = 2);

    /// In node units, for the lines drawn from now on.
    void setLineWidth(float width) { _lineWidth = width; }
    float getLineWidth() const { return _lineWidth; }

    void drawLine(Vec2 from, Vec2 to, const Color4F& color);
    void drawPolyline(std::span<const Vec2> points, bool closed, const Color4F& color);
    void drawRect(Vec2 corner, Vec2 oppositeCorner, const Color4F& color);
    void drawCircle(Vec2 centre, float radius, const Color4F& color, int segments = kCircleSegments);

    /// The polygon must be convex.
    void drawSolidPolygon(std::span<const Vec2> points, const Color4F& color);
    void drawSolidRect(Vec2 corner, Vec2 oppositeCorner, const Color4F& color);
    void drawSolidCircle(Vec2 centre, float radius, const Color4F& color, int segments = kCircleSegments);

    void clear() { _quads.clear(); }
    bool isEmpty() const { return _quads.empty(); }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    float _lineWidth = 2;
    std::vector<Quad> _quads;
};

} // namespace engine
