#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/scene/drawn/Sprite.h"

#include <functional>

namespace engine {

/// A texture that nodes are drawn into, shown centred on this node's position.
///
///     texture->beginWithClear({0, 0, 0, 0});
///     node->visit(Renderer::getInstance(), Mat4(1));
///     texture->end();
///
/// The drawing is done when end() returns, and may show the texture's own earlier content. The texture is upside down:
/// getSprite() is flipped to make up for it, and other sprites of it must be too.
class RenderTexture : public Node {
public:
    using SaveCallback = std::function<void(RenderTexture*, const std::string& fullPath)>;

    /// Transparent at first. Null for an impossible size.
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888);
    explicit RenderTexture(Texture2D* texture);

    void begin();
    void beginWithClear(const Color4F& color);
    void end();
    void clear(const Color4F& color);
    /// Draws a node over the present content, with its position taken from the texture's bottom left.
    void render(Node& node);

    Sprite* getSprite() const { return _sprite.get(); }
    Texture2D* getTexture() const { return _target.getTexture(); }

    /// Upright.
    Image toImage() { return _target.read(); }
    /// Writes a PNG into the writable folder now. `done` is called on a later turn, with an empty path after failure.
    bool saveToFile(const std::string& fileName, SaveCallback done = {});

private:
    RenderTarget _target;
    RefPtr<Sprite> _sprite;
};

} // namespace engine
