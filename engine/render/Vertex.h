#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// The one vertex layout. Texture coordinates start at the picture's top left.
struct Vertex {
    Vec3 position;
    Color4B color;
    Vec2 texCoords;
};
static_assert(sizeof(Vertex) == 24);

struct Quad {
    Vertex topLeft;
    Vertex bottomLeft;
    Vertex topRight;
    Vertex bottomRight;

    /// `area` is in node space (y upwards), `texCoords` in texture coordinates (y downwards).
    static Quad fromRect(const Rect& area, const Rect& texCoords, Color4B color);
    void setColor(Color4B color) { topLeft.color = bottomLeft.color = topRight.color = bottomRight.color = color; }
};

/// The vertex colour that tints and fades a premultiplied texture.
Color4B premultiplied(Color3B color, uint8_t opacity);
Color4B premultiplied(Color4B color);
/// Channel by channel, with 255 as one.
Color4B modulated(Color4B a, Color4B b);

} // namespace engine
