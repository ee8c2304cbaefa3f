/*
 * Keeps one array of quads, in which each reserve() call claims a run of slots that setQuads()
 * refills, and draws it whole.
 */
#include "engine/scene/particles/ParticleBatchNode.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

ParticleBatchNode* ParticleBatchNode::create(Texture2D* texture, BlendFunc blend)
{
    if (!texture)
        return nullptr;
    auto* batch = makeAutoreleased<ParticleBatchNode>();
    batch->_texture = texture;
    batch->_blend = blend;
    return batch;
}

int ParticleBatchNode::reserve(int count)
{
    // Growing can move the array, so callers hold an index, not a pointer.
    _quads.resize(_quads.size() + size_t(count));
    return int(_quads.size()) - count;
}

void ParticleBatchNode::setQuads(int first, int count, std::span<const Quad> quads)
{
    const auto slots = _quads.begin() + first;
    // Blanking the rest removes quads of an earlier, longer call. `quads` must not exceed `count`.
    std::fill(std::ranges::copy(quads, slots).out, slots + count, Quad());
}

void ParticleBatchNode::draw(Renderer& renderer, const Mat4& transform)
{
    renderer.drawQuads({_texture, getGLProgramState(), _blend}, _quads, transform, getGlobalZOrder());
}

} // namespace engine
