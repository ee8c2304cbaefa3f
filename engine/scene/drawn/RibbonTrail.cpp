/*
 * Lays timed points as the node moves and joins neighbouring ones with quads. The points are in
 * the parent's space, so visit() saves the parent's transform for draw(), which ignores the node's
 * own: that would add the position a second time.
 */
#include "engine/scene/drawn/RibbonTrail.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <glm/geometric.hpp>

namespace engine {

RibbonTrail* RibbonTrail::create(float fadeSeconds, float minSegment, float width, Color3B color,
                                 const std::string& file)
{
    return create(fadeSeconds, minSegment, width, color, TextureCache::getInstance().addImage(file));
}

RibbonTrail* RibbonTrail::create(float fadeSeconds, float minSegment, float width, Color3B color, Texture2D* texture)
{
    if (!texture)
        return nullptr;
    auto* trail = makeAutoreleased<RibbonTrail>();
    trail->_texture = texture;
    trail->_fadeSeconds = fadeSeconds;
    trail->_minSegment = minSegment;
    trail->_width = width;
    trail->setColor(color);
    trail->scheduleUpdate();
    return trail;
}

void RibbonTrail::update(float dt)
{
    for (Point& point : _points)
        point.secondsLeft -= dt;
    std::erase_if(_points, [](const Point& point) { return point.secondsLeft <= 0; });

    // The distance runs from the last point laid, not from the last frame, so slow movement adds
    // up until it counts. No point is laid without a fade time, by which getRung() divides.
    const bool hasMoved = _points.empty() || glm::distance(_points.back().position, getPosition()) > _minSegment;
    if (hasMoved && _fadeSeconds > 0)
        _points.push_back({getPosition(), _fadeSeconds});
}

void RibbonTrail::visit(Renderer& renderer, const Mat4& parentTransform)
{
    _parentTransform = parentTransform;
    Node::visit(renderer, parentTransform);
}

void RibbonTrail::draw(Renderer& renderer, const Mat4&)
{
    const Material material{_texture, getGLProgramState(), _blend};
    for (size_t i = 1; i < _points.size(); ++i) {
        const auto [tailLeft, tailRight] = getRung(i - 1);
        const auto [headLeft, headRight] = getRung(i);
        const Quad quad{tailLeft, headLeft, tailRight, headRight};
        renderer.drawQuads(material, {&quad, 1}, _parentTransform, getGlobalZOrder());
    }
}

std::pair<Vertex, Vertex> RibbonTrail::getRung(size_t index) const
{
    const size_t last = _points.size() - 1;
    const Point& point = _points[index];
    // The direction at a point runs between its two neighbours, which smooths the corner; an end
    // point stands in for its missing neighbour. Where the neighbours coincide the ribbon narrows
    // to nothing, since a zero vector cannot be normalized.
    const Vec2 along = _points[std::min(index + 1, last)].position - _points[index > 0 ? index - 1 : 0].position;
    const Vec2 across = along == Vec2() ? Vec2() : glm::normalize(Vec2(-along.y, along.x)) * (_width / 2);

    const auto opacity = uint8_t(getDisplayedOpacity() * (point.secondsLeft / _fadeSeconds));
    const Color4B color = premultiplied(getDisplayedColor(), opacity);
    // Needs two points, which the loop in draw() ensures. With five points v runs 0, 0.25, 0.5,
    // 0.75, 1.
    const float v = float(index) / last;
    return {{{point.position + across, 0}, color, {0, v}}, {{point.position - across, 0}, color, {1, v}}};
}

} // namespace engine
