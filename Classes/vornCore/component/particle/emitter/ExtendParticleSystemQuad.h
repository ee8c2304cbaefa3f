#pragma once

#include "vornCore/component/particle/emitter/ExtendParticleSystem.h"

namespace engine {
class SpriteFrame;
}

/// The emitter that draws: one textured quad for each particle, all in one command. The GL buffers are the renderer's,
/// which also restores them with the context. Without a texture it draws nothing.
class ExtendParticleSystemQuad : public cc::CreateT<ExtendParticleSystemQuad, ExtendParticleSystem> {
public:
    using CreateT::create;
    /// Null when there is no record of that path.
    static ExtendParticleSystemQuad* createWithExtendParticalDataNamePath(const std::string& path);
    /// An emitter for a place in a group's tree; it stays inert when its path has no record.
    static ExtendParticleSystemQuad* createNamed(const std::string& name, const std::string& path, int zOrder);
    static ExtendParticleSystemQuad* create(const std::string& descriptionPath);
    static ExtendParticleSystemQuad* create(const engine::ValueMap& description);
    static ExtendParticleSystemQuad* createWithTotalParticles(int count);
    ~ExtendParticleSystemQuad() override;

    void setDisplayFrame(const engine::SpriteFrame& frame);
    /// Shows the whole texture again.
    void updateTexCoords() { setTexture(getTexture()); }
    void setBatchNode(engine::ParticleBatchNode* batch) override;

    /// Those of the living particles, as of the last update.
    std::span<const engine::Quad> getQuads() const { return std::span(_quads).first(size_t(_state.particleCount)); }
    std::string getDescription() const;

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

protected:
    void updateParticleQuads() override;
    bool allocMemory(int count) override;
    void initTexCoordsWithRect(const engine::Rect& rect) override;
    void moveParticle(int to, int from) override;

private:
    engine::Vec2 drawnSize(int index);
    void placeQuads();
    void colorQuads();
    void turnFlipBookPages();
    void showInBatch(std::span<const engine::Quad> quads);

    std::vector<engine::Quad> _quads;
    int _atlasIndex = 0; ///< of its first slot in the batch node
};
