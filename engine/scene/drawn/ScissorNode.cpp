/*
 * Wraps the visit of the node and its children in a scissor rectangle.
 */
#include "engine/scene/drawn/ScissorNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ScissorNode* ScissorNode::create(const Rect& region)
{
    auto* node = makeAutoreleased<ScissorNode>();
    node->setClippingRegion(region);
    return node;
}

void ScissorNode::visit(Renderer& renderer, const Mat4& parentTransform)
{
    if (!isVisible() || !_enabled)
        return Node::visit(renderer, parentTransform);
    // The region is in the node's own space, hence the node's transform here. This push needs the
    // popClip() below, so the unclipped path returns before it.
    renderer.pushScissor(_region, parentTransform * getNodeToParentTransform());
    Node::visit(renderer, parentTransform);
    renderer.popClip();
}

} // namespace engine
