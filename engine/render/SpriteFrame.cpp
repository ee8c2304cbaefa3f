/*
 * Describes a picture by its rectangle in a texture, its trimmed margins and its conversion to
 * pixels.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect)
{
    // Counts as untrimmed: no offset, and an original size equal to the rectangle's.
    return create(texture, rect, {}, rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, Vec2 offset, Size originalSize)
{
    if (!texture)
        return nullptr;
    auto* frame = makeAutoreleased<SpriteFrame>();
    frame->_texture = texture;
    frame->_rect = rect;
    frame->_offset = offset;
    frame->_originalSize = originalSize;
    return frame;
}

Rect SpriteFrame::getRectInPixels() const
{
    // At 2 pixels per unit, a width of 15 units becomes 30 pixels.
    const float scale = _texture->getPixelsPerUnit();
    return {_rect.origin * scale, _rect.size * scale};
}

} // namespace engine
