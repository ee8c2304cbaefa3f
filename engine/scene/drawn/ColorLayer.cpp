/*
 * Draws the node's content rectangle as one untextured quad, built anew at each draw from the
 * displayed colour and opacity.
 */
#include "engine/scene/drawn/ColorLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

ColorLayer* ColorLayer::create(Color4B color)
{
    const Size window = Director::getInstance().getWinSize();
    return create(color, window.width, window.height);
}

ColorLayer* ColorLayer::create(Color4B color, float width, float height)
{
    auto* layer = makeAutoreleased<ColorLayer>();
    layer->initWithColor(color, width, height);
    return layer;
}

bool ColorLayer::initWithColor(Color4B color, float width, float height)
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({width, height});
    setColor(color.rgb());
    // Alpha is kept as the node's opacity, apart from the colour, and the two are multiplied
    // together only in draw().
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Mat4& transform)
{
    const Material material{nullptr, getGLProgramState(), _blend};
    // Opacity 0 alone is not enough to skip the quad: some blend functions change the target even
    // where the source is all zero.
    if (getDisplayedOpacity() == 0 && renderer.ignoresTransparent(material))
        return;
    const Quad quad =
        Quad::fromRect({{}, getContentSize()}, {0, 0, 1, 1}, premultiplied(getDisplayedColor(), getDisplayedOpacity()));
    renderer.drawQuads(material, {&quad, 1}, transform, getGlobalZOrder());
}

} // namespace engine
