#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// A framebuffer with a stencil around a texture, whose first row is the bottom of what is drawn.
class RenderTarget {
public:
    explicit RenderTarget(Texture2D* texture) : _texture(texture) {}

    Texture2D* getTexture() const { return _texture.get(); }
    /// Makes it GL's framebuffer. Needs a context.
    void bind();
    /// A texture with the present content, which may be sampled while this target is drawn into. It must be bound.
    RefPtr<Texture2D> snapshot() const;
    /// Upright. Transparent without a context.
    Image read();

private:
    void create();

    RefPtr<Texture2D> _texture;
    gl::Handle _framebuffer;
    gl::Handle _stencil;
};

/// An upright copy of the bottom left of GL's current framebuffer.
Image readPixels(int width, int height);

} // namespace engine
