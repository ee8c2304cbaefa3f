/*
 * Builds textured rectangles and does the colour arithmetic for premultiplied vertices.
 */
#include "engine/render/Vertex.h"

namespace engine {

Quad Quad::fromRect(const Rect& area, const Rect& texCoords, Color4B color)
{
    const float left = area.getMinX(), right = area.getMaxX(), bottom = area.getMinY(), top = area.getMaxY();
    const float u0 = texCoords.getMinX(), u1 = texCoords.getMaxX(), v0 = texCoords.getMinY(), v1 = texCoords.getMaxY();
    // The top edge has the greater y but the smaller v, because the two spaces run in opposite
    // vertical directions.
    return {{{left, top, 0}, color, {u0, v0}},
            {{left, bottom, 0}, color, {u0, v1}},
            {{right, top, 0}, color, {u1, v0}},
            {{right, bottom, 0}, color, {u1, v1}}};
}

Color4B premultiplied(Color3B color, uint8_t opacity)
{
    return {multiplyChannels(color.r, opacity), multiplyChannels(color.g, opacity), multiplyChannels(color.b, opacity),
            opacity};
}

Color4B premultiplied(Color4B color)
{
    // Expects straight colour: one that is already premultiplied would have its alpha applied
    // twice.
    return premultiplied(color.rgb(), color.a);
}

Color4B modulated(Color4B a, Color4B b)
{
    return {multiplyChannels(a.r, b.r), multiplyChannels(a.g, b.g), multiplyChannels(a.b, b.b),
            multiplyChannels(a.a, b.a)};
}

} // namespace engine
