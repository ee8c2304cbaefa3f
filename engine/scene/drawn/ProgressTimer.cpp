/*
 * Shows part of a sprite by cutting its quad, taken as a polygon, along straight lines and drawing
 * what remains as a triangle fan. A bar is cut by four lines; the other type is swept round the
 * midpoint in one or two wedges of two lines each. The sprite supplies the quad and material and
 * is never visited itself, so its own transform plays no part.
 */
#include "engine/scene/drawn/ProgressTimer.h"

#include "engine/render/Renderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFull = 100;

using Polygon = std::vector<Vec2>;

/// The part of a convex polygon on the side of the line through `point` that `normal` points to.
Polygon keepSide(const Polygon& polygon, Vec2 point, Vec2 normal)
{
    // Walks the edges, keeping corners on the right side and adding a point where an edge crosses
    // the line. A corner exactly on the line is kept once, as its zero product adds no crossing.
    // Sides of 3 and -1 cross at 3 / 4 of the edge.
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(from - point, normal), toSide = glm::dot(to - point, normal);
        if (fromSide >= 0)
            kept.push_back(from);
        if (fromSide * toSide < 0)
            kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

Polygon keepBar(Polygon polygon, const Rect& bar)
{
    for (const Vec2& axis : {Vec2(1, 0), Vec2(0, 1)})
        polygon = keepSide(keepSide(polygon, bar.origin, axis), bar.origin + bar.size.toVec2(), -axis);
    return polygon;
}

/// A wedge of at most half a turn, between two angles from twelve o'clock. `direction` is 1 for clockwise, else -1.
Polygon keepWedge(const Polygon& polygon, Vec2 centre, float from, float to, float direction)
{
    // The direction in which a hand at this angle moves. Clockwise at 0 it is (1, 0), which keeps
    // the right half; ending at a quarter turn then keeps the upper half, leaving the top right
    // quarter.
    const auto onward = [&](float angle) { return Vec2(direction * std::cos(angle), -std::sin(angle)); };
    return keepSide(keepSide(polygon, centre, onward(from)), centre, -onward(to));
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    auto* timer = makeAutoreleased<ProgressTimer>();
    timer->setAnchorPoint({0.5f, 0.5f});
    timer->setSprite(sprite);
    return timer;
}

void ProgressTimer::setSprite(Sprite* sprite)
{
    _sprite = sprite;
    // Taken once: a later change of the sprite's size reaches the timer's own size only through
    // another call.
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage)
{
    // Written so that NaN, which fails the comparison, also becomes 0.
    _percentage = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressTimer::setMidpoint(Vec2 midpoint)
{
    _midpoint = glm::clamp(midpoint, 0.f, 1.f);
}

Rect ProgressTimer::getBarArea() const
{
    const Vec2 whole = _sprite->getContentSize().toVec2();
    const Vec2 shown = glm::mix(Vec2(1), Vec2(_percentage / kFull), _barChangeRate);
    // Centred on the midpoint, then pushed back inside the picture. At 40 percent with change rate
    // (1, 0), a midpoint x of 0 starts at 0, 0.5 at 0.3 and 1 at 0.6, while the height stays
    // whole.
    const Vec2 start = glm::min(glm::max(_midpoint - shown / 2.f, 0.f), 1.f - shown);
    return {start * whole, Size(shown * whole)};
}

void ProgressTimer::draw(Renderer& renderer, const Mat4& transform)
{
    if (!_sprite || !_sprite->getTexture() || _percentage == 0)
        return;
    const Quad quad = _sprite->getQuad();
    const Polygon picture = {quad.bottomLeft.position, quad.bottomRight.position, quad.topRight.position,
                             quad.topLeft.position};
    if (_type == Type::Bar)
        return drawPart(renderer, transform, quad, keepBar(picture, getBarArea()));

    const Vec2 centre = _midpoint * _sprite->getContentSize().toVec2();
    const float sweep = 2 * kPi * _percentage / kFull;
    // Two cuts can bound no more than half a turn, so a larger sweep takes two wedges: 75 percent
    // draws 0 to half a turn, then half to three quarters.
    for (const float from : {0.f, kPi}) {
        if (sweep > from)
            drawPart(renderer, transform, quad,
                     keepWedge(picture, centre, from, std::min(sweep, from + kPi), _reverse ? -1 : 1));
    }
}

void ProgressTimer::drawPart(Renderer& renderer, const Mat4& transform, const Quad& quad, const Polygon& part) const
{
    const Color4B color = modulated(quad.topLeft.color, premultiplied(getDisplayedColor(), getDisplayedOpacity()));
    const Vec2 least = quad.bottomLeft.position, most = quad.topRight.position;
    // A quad without width or height would make the fraction below divide by zero.
    if (least.x == most.x || least.y == most.y)
        return;

    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    for (const Vec2& point : part) {
        // How far the point lies across the quad, from 0 to 1 on each axis; the same share of the
        // texture coordinates keeps the picture in place as it is cut.
        const Vec2 fraction = (point - least) / (most - least);
        vertices.push_back({{point, 0}, color, glm::mix(quad.bottomLeft.texCoords, quad.topRight.texCoords, fraction)});
    }
    // A fan works because cutting a convex polygon leaves it convex. Four points give 0, 1, 2 and
    // 0, 2, 3; fewer than three give no triangle.
    for (uint16_t last = 2; last < part.size(); ++last)
        indices.insert(indices.end(), {0, uint16_t(last - 1), last});

    Material material = _sprite->getMaterial();
    // The timer's own program state, when set, takes the place of the sprite's in this copy of the
    // material.
    if (getGLProgramState())
        material.programState = getGLProgramState();
    renderer.drawTriangles(material, vertices, indices, transform, getGlobalZOrder());
}

} // namespace engine
