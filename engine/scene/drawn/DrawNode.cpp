/*
 * Turns shapes into quads when they are added and replays the stored quads at each draw. Outlines
 * end in drawLine() and fills in drawSolidPolygon(), the two places that add geometry. Points,
 * colours and line width are therefore settled when a shape is added, while opacity, program state
 * and transform are read at draw time.
 */
#include "engine/scene/drawn/DrawNode.h"

#include "engine/render/Renderer.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>

namespace engine {
namespace {

Vertex plainVertex(Vec2 position, const Color4F& color)
{
    return {{position, 0}, premultiplied(color.toBytes()), {}};
}

std::array<Vec2, 4> rectPoints(Vec2 corner, Vec2 opposite)
{
    return {corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}};
}

std::vector<Vec2> circlePoints(Vec2 centre, float radius, int segments)
{
    std::vector<Vec2> points;
    // Stops short of the full turn, so the first point is not repeated and a closed outline adds
    // the last side. Four segments of radius 10 give (10, 0), (0, 10), (-10, 0) and (0, -10) about
    // the centre.
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * kPi * i / segments;
        points.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

} // namespace

DrawNode* DrawNode::create(float lineWidth)
{
    auto* node = makeAutoreleased<DrawNode>();
    node->setLineWidth(lineWidth);
    return node;
}

void DrawNode::drawLine(Vec2 from, Vec2 to, const Color4F& color)
{
    // A line without length has no direction, and normalizing it would divide by zero.
    if (from == to)
        return;
    // Square ends close the corners of an outline.
    const Vec2 along = glm::normalize(to - from) * (_lineWidth / 2), across(-along.y, along.x);
    // From (0, 0) to (10, 0) at width 2 this covers x from -1 to 11 and y from -1 to 1.
    _quads.push_back({plainVertex(from - along + across, color), plainVertex(from - along - across, color),
                      plainVertex(to + along + across, color), plainVertex(to + along - across, color)});
}

void DrawNode::drawPolyline(std::span<const Vec2> points, bool closed, const Color4F& color)
{
    for (size_t i = 1; i < points.size(); ++i)
        drawLine(points[i - 1], points[i], color);
    // With two points the closing line would only retrace the first.
    if (closed && points.size() > 2)
        drawLine(points.back(), points.front(), color);
}

void DrawNode::drawRect(Vec2 corner, Vec2 oppositeCorner, const Color4F& color)
{
    drawPolyline(rectPoints(corner, oppositeCorner), true, color);
}

void DrawNode::drawCircle(Vec2 centre, float radius, const Color4F& color, int segments)
{
    drawPolyline(circlePoints(centre, radius, segments), true, color);
}

void DrawNode::drawSolidPolygon(std::span<const Vec2> points, const Color4F& color)
{
    // A fan, two triangles to a quad; an odd last one leaves half of its quad empty.
    for (size_t i = 1; i + 1 < points.size(); i += 2) {
        // Five points give the quads 0, 1, 2, 3 and 0, 3, 4, 4; the repeated 4 is the empty half.
        const Vec2 last = points[std::min(i + 2, points.size() - 1)];
        _quads.push_back({plainVertex(points[i], color), plainVertex(points[0], color),
                          plainVertex(points[i + 1], color), plainVertex(last, color)});
    }
}

void DrawNode::drawSolidRect(Vec2 corner, Vec2 oppositeCorner, const Color4F& color)
{
    drawSolidPolygon(rectPoints(corner, oppositeCorner), color);
}

void DrawNode::drawSolidCircle(Vec2 centre, float radius, const Color4F& color, int segments)
{
    drawSolidPolygon(circlePoints(centre, radius, segments), color);
}

void DrawNode::draw(Renderer& renderer, const Mat4& transform)
{
    // White times opacity has the same value in all four channels, which is what fades a
    // premultiplied colour evenly.
    const Color4B fade = premultiplied(Color3B::white(), getDisplayedOpacity());
    // Works on a copy, or the fade would pile up from one draw to the next. One corner's colour
    // serves for the quad because each is stored in a single colour.
    for (Quad quad : _quads) {
        quad.setColor(modulated(quad.topLeft.color, fade));
        renderer.drawQuads({.programState = getGLProgramState()}, {&quad, 1}, transform, getGlobalZOrder());
    }
}

} // namespace engine
