#pragma once

#include "engine/render/Texture2D.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {

/// A fading ribbon along the way that the node has moved within its parent. The texture's width lies across the
/// ribbon, and its bottom at the head.
class RibbonTrail : public Node {
public:
    /// A point lasts `fadeSeconds`; a new one is laid after `minSegment` units. Null when the picture is missing.
    static RibbonTrail* create(float fadeSeconds, float minSegment, float width, Color3B color,
                               const std::string& file);
    static RibbonTrail* create(float fadeSeconds, float minSegment, float width, Color3B color, Texture2D* texture);

    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    /// Forgets the way so far.
    void reset() { _points.clear(); }

    void update(float dt) override;
    void visit(Renderer& renderer, const Mat4& parentTransform) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    struct Point {
        Vec2 position;
        float secondsLeft;
    };

    /// The two edges of the ribbon at one point.
    std::pair<Vertex, Vertex> getRung(size_t index) const;

    RefPtr<Texture2D> _texture;
    BlendFunc _blend;
    float _fadeSeconds = 0;
    float _minSegment = 0;
    float _width = 0;
    std::vector<Point> _points;
    Mat4 _parentTransform{1};
};

} // namespace engine
