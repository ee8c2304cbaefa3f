/*
 * Turns the simulated particles into textured quads and shows them through one draw command or a
 * batch node. Each update ends in updateParticleQuads, which places and colours the quads, turns
 * flip-book pages and passes the result to the batch, if there is one. Quad and particle share an
 * index, so whatever moves one must move the other. Positions and colours are rewritten each time,
 * while texture coordinates last until the texture, its rectangle or the flip-book page changes.
 */
#include "vornCore/component/particle/emitter/ExtendParticleSystemQuad.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/particles/ParticleMath.h"

using cc::TimeLineType;
using engine::Quad;
using engine::Vec2;
using engine::Vec4;

ExtendParticleSystemQuad* ExtendParticleSystemQuad::createWithExtendParticalDataNamePath(const std::string& path)
{
    auto* emitter = create();
    emitter->emitterPath = path;
    return emitter->initWithExtendParticalDataNamePath(path) ? emitter : nullptr;
}

ExtendParticleSystemQuad* ExtendParticleSystemQuad::createNamed(const std::string& name, const std::string& path,
                                                                int zOrder)
{
    auto* emitter = create();
    emitter->setName(name);
    emitter->setLocalZOrder(zOrder);
    emitter->emitterPath = path;
    // The result is ignored on purpose of the tree: an emitter without a record is still returned,
    // with its name, order and path set.
    emitter->initWithExtendParticalDataNamePath(path);
    return emitter;
}

ExtendParticleSystemQuad* ExtendParticleSystemQuad::create(const std::string& descriptionPath)
{
    auto* emitter = create();
    return emitter->initWithFile(descriptionPath) ? emitter : nullptr;
}

ExtendParticleSystemQuad* ExtendParticleSystemQuad::create(const engine::ValueMap& description)
{
    auto* emitter = create();
    return emitter->initWithDictionary(description) ? emitter : nullptr;
}

ExtendParticleSystemQuad* ExtendParticleSystemQuad::createWithTotalParticles(int count)
{
    auto* emitter = create();
    return emitter->initWithTotalParticles(count) ? emitter : nullptr;
}

ExtendParticleSystemQuad::~ExtendParticleSystemQuad()
{
    showInBatch({});
}

std::string ExtendParticleSystemQuad::getDescription() const
{
    return engine::format("Particle emitter with tag %d and a pool of %d", getTag(), getTotalParticles());
}

bool ExtendParticleSystemQuad::allocMemory(int count)
{
    // The old slots are emptied first, while _atlasIndex and the size of _quads still describe
    // them.
    showInBatch({});
    try {
        std::vector<Quad> quads(size_t(count), Quad{});
        if (getBatchNode())
            _atlasIndex = getBatchNode()->reserve(count);
        // Replaced only after the allocation and the reservation have succeeded, so bad_alloc
        // leaves the old quads in use.
        _quads = std::move(quads);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void ExtendParticleSystemQuad::setDisplayFrame(const engine::SpriteFrame& frame)
{
    setTextureWithRect(frame.getTexture(), frame.getRect());
}

void ExtendParticleSystemQuad::initTexCoordsWithRect(const engine::Rect& rect)
{
    const engine::Rect area = getTexture() ? getTexture()->toTexCoords(rect) : engine::Rect(0, 0, 1, 1);
    // Covers the whole pool, not just the living, so that a particle born later finds its
    // coordinates already set.
    for (Quad& quad : _quads)
        engine::setQuadTexCoords(quad, area);
}

void ExtendParticleSystemQuad::moveParticle(int to, int from)
{
    ExtendParticleSystem::moveParticle(to, from);
    _quads[to] = _quads[from]; // its flip-book frame is written only when it changes
}

void ExtendParticleSystemQuad::setBatchNode(engine::ParticleBatchNode* batch)
{
    const engine::ParticleBatchNode* previous = getBatchNode();
    if (batch == previous)
        return;
    // Has to run before the switch, since showInBatch writes to whichever batch is current.
    showInBatch({});
    ExtendParticleSystem::setBatchNode(batch);
    if (batch)
        _atlasIndex = batch->reserve(int(_quads.size()));
    else if (previous->getTexture() != getTexture())
        setTexture(previous->getTexture());
    // Positions include the emitter's own only inside a batch, so the quads are placed anew after
    // either change.
    updateParticleQuads();
}

// Names the full range of the pool along with the living quads: with 10 slots and 3 living, the
// batch is told of all 10 but given 3. An empty span clears the range.
void ExtendParticleSystemQuad::showInBatch(std::span<const Quad> quads)
{
    if (engine::ParticleBatchNode* batch = getBatchNode())
        batch->setQuads(_atlasIndex, int(_quads.size()), quads);
}

void ExtendParticleSystemQuad::updateParticleQuads()
{
    if (_state.particleCount > 0) {
        placeQuads();
        colorQuads();
        if (_flipBook.isPlayable() && getTexture())
            turnFlipBookPages();
    }
    // Also runs with no living particles, so that the last one to die leaves the batch.
    showInBatch(getQuads());
}

Vec2 ExtendParticleSystemQuad::drawnSize(int i)
{
    const ExtendParticleBuffers& p = _state.particles;
    // The scale curves are percentages: a size of 20 at a scale of 150 is drawn as 30.
    if (!_state.separateSizeXY)
        return Vec2(p.size[i] * _state.overLife(TimeLineType::SizeScale, i) / 100);
    return {p.sizeX[i] * _state.overLife(TimeLineType::SizeXScale, i) / 100,
            p.sizeY[i] * _state.overLife(TimeLineType::SizeYScale, i) / 100};
}

void ExtendParticleSystemQuad::placeQuads()
{
    const ExtendParticleBuffers& p = _state.particles;
    const engine::ParticleSpace space(*this, _positionType);
    // In a batch, the emitter's transform is not passed to draw, so its position is added here
    // instead.
    const Vec2 offset = getBatchNode() ? getPosition() : Vec2();
    const bool followsOrbit = _state.options.emitterMode == engine::ParticleMode::Radius && getRotationIsDir();

    for (int i = 0; i < _state.particleCount; ++i) {
        const Vec2 centre = space.drawnPosition({p.posX[i], p.posY[i]}, {p.startPosX[i], p.startPosY[i]});
        // An orbiting particle is turned by its last movement, a quarter turn past the heading: a
        // heading of 30 gives 120.
        const float degrees =
            followsOrbit ? cc::roughHeading(centre - Vec2(p.prevX[i], p.prevY[i])) + 90 : p.rotation[i];
        engine::placeQuad(_quads[i], centre + offset, drawnSize(i), degrees);
    }
}

void ExtendParticleSystemQuad::colorQuads()
{
    const Vec4 tint = engine::displayedLevels(*this);
    for (int i = 0; i < _state.particleCount; ++i) {
        const Vec4 color = _state.particles.color(i);
        // Premultiplied colours carry their alpha in each channel: red 1 at alpha 0.5 becomes a
        // level of 127.5. Otherwise the node's displayed colour and opacity scale them.
        const Vec4 levels = isOpacityModifyRGB() ? Vec4(engine::Vec3(color) * color.a, color.a) * 255.f : color * tint;
        _quads[i].setColor(engine::truncatedColor(levels));
    }
}

void ExtendParticleSystemQuad::turnFlipBookPages()
{
    ExtendParticleBuffers& p = _state.particles;
    const engine::Size pixels = getTexture()->getContentSizeInPixels();
    for (int i = 0; i < _state.particleCount; ++i) {
        if (const auto area = _flipBook.newTexCoords(p.frameStep[i], p.frameTicksLeft[i], pixels))
            engine::setQuadTexCoords(_quads[i], *area);
        // Advancing after the lookup lets a new particle show its first page before the count
        // moves on. Pages move by calls, not by elapsed seconds.
        _flipBook.advance(p.frameStep[i], p.frameTicksLeft[i]);
    }
}

void ExtendParticleSystemQuad::draw(engine::Renderer& renderer, const engine::Mat4& transform)
{
    if (_state.particleCount > 0 && getTexture() && !getBatchNode())
        renderer.drawQuads({getTexture(), getGLProgramState(), getBlendFunc()}, getQuads(), transform,
                           getGlobalZOrder());
}
