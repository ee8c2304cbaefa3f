#pragma once

#include "engine/scene/drawn/Sprite.h"
#include "vornCore/component/base/CreateT.h"

namespace cc {

/// A sprite of the clip player, which is culled by the game camera.
class SpriteEx : public CreateT<SpriteEx, engine::Sprite> {
public:
    /// An empty `shaderName` returns the sprite to the standard program; any other says that the caller has set its
    /// own. A null texture becomes a white one.
    virtual void setTextureWithCustomGLShader(engine::Texture2D* texture, const std::string& shaderName);

    /// False when the game camera is visiting and a sprite of that size lies outside the screen.
    bool checkVisibility(const engine::Mat4& transform, const engine::Size& size) const;

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;
};

} // namespace cc
