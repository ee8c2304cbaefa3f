#pragma once

#include "engine/render/Texture2D.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <span>

namespace engine {

/// Draws the quads of several emitters, which lie in its space and share its texture, as one command.
class ParticleBatchNode : public Node {
public:
    /// Null without a texture.
    static ParticleBatchNode* create(Texture2D* texture, BlendFunc blend = BlendFunc::premultiplied());

    Texture2D* getTexture() const { return _texture; }

    /// Adds `count` empty slots and returns the index of the first.
    int reserve(int count);
    /// Puts `quads` at the start of `count` reserved slots, and empties the rest of them.
    void setQuads(int first, int count, std::span<const Quad> quads);

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    RefPtr<Texture2D> _texture;
    BlendFunc _blend;
    std::vector<Quad> _quads;
};

} // namespace engine
