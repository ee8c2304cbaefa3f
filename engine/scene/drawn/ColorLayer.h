#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A rectangle in the node's colour and opacity. Its position is its bottom left; it scales and turns about its centre.
class ColorLayer : public Node {
public:
    /// As large as the window.
    static ColorLayer* create(Color4B color);
    static ColorLayer* create(Color4B color, float width, float height);

    bool initWithColor(Color4B color, float width, float height);

    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    BlendFunc _blend;
};

} // namespace engine
