#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// One picture within a texture. All measures are design units.
class SpriteFrame : public Ref {
public:
    /// Null without a texture.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, Vec2 offset, Size originalSize);

    Texture2D* getTexture() const { return _texture.get(); }
    /// From the texture's top left.
    const Rect& getRect() const { return _rect; }
    Rect getRectInPixels() const;
    /// The size before transparent margins were trimmed.
    const Size& getOriginalSize() const { return _originalSize; }
    /// The centre of the trimmed picture less that of the original, y upwards.
    Vec2 getOffset() const { return _offset; }

private:
    RefPtr<Texture2D> _texture;
    Rect _rect;
    Vec2 _offset;
    Size _originalSize;
};

} // namespace engine
