/*
 * Clips a subtree by visiting it between a push and a pop on the renderer, using a scissor
 * rectangle where the stencil allows it and a drawn stencil otherwise. The stencil is held apart
 * from the children, so life-cycle calls and the camera mask are passed on to it by hand. That
 * happens only while it has no parent, since a parent would pass them on a second time.
 */
#include "engine/scene/drawn/ClippingNode.h"

#include "engine/render/Renderer.h"
#include "engine/scene/drawn/ColorLayer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil)
{
    auto* node = makeAutoreleased<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil)
{
    if (stencil == _stencil)
        return;
    // Must come before the assignment, which drops this node's hold on the old stencil.
    exitStencil();
    _stencil = stencil;
    if (isRunning() && enterStencil())
        stencil->onEnterFinished();
}

void ClippingNode::visit(Renderer& renderer, const Mat4& parentTransform)
{
    if (!isVisible() || !_stencil)
        return Node::visit(renderer, parentTransform);
    if (getChildren().empty())
        return;
    pushClip(renderer, parentTransform * getNodeToParentTransform());
    // Node::visit() applies this node's own transform itself, so it gets the parent's, while
    // pushClip() needs the two combined.
    Node::visit(renderer, parentTransform);
    renderer.popClip();
}

void ClippingNode::pushClip(Renderer& renderer, const Mat4& transform)
{
    // The scissor stands in for the stencil only if the layer's rectangle is all that would be
    // drawn: a hidden layer draws nothing, and children could reach outside it. A scissor cannot
    // keep the outside either, hence the test for inversion.
    const bool isRectangle =
        dynamic_cast<ColorLayer*>(_stencil.get()) && _stencil->isVisible() && _stencil->getChildren().empty();
    if (isRectangle && !_inverted) {
        const Rect area({}, _stencil->getContentSize());
        const Mat4 stencilTransform = transform * _stencil->getNodeToParentTransform();
        if (renderer.isAxisAligned(area, stencilTransform))
            return renderer.pushScissor(area, stencilTransform);
    }
    renderer.pushStencil([&] { _stencil->visit(renderer, transform); }, _inverted, _alphaThreshold, getGlobalZOrder());
}

void ClippingNode::setCameraMask(uint16_t mask, bool applyToChildren)
{
    Node::setCameraMask(mask, applyToChildren);
    if (Node* stencil = getParentlessStencil())
        stencil->setCameraMask(mask);
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    enterStencil();
}

void ClippingNode::onEnterFinished()
{
    Node::onEnterFinished();
    if (Node* stencil = getParentlessStencil())
        stencil->onEnterFinished();
}

void ClippingNode::onExit()
{
    exitStencil();
    Node::onExit();
}

void ClippingNode::cleanup()
{
    if (Node* stencil = getParentlessStencil())
        stencil->cleanup();
    Node::cleanup();
}

Node* ClippingNode::getParentlessStencil() const
{
    return _stencil && !_stencil->getParent() ? _stencil.get() : nullptr;
}

bool ClippingNode::enterStencil()
{
    Node* stencil = getParentlessStencil();
    // False also when it already runs, so that setStencil() sends onEnterFinished() only after an
    // onEnter() made here.
    if (!stencil || stencil->isRunning())
        return false;
    stencil->onEnter();
    return true;
}

void ClippingNode::exitStencil()
{
    if (Node* stencil = getParentlessStencil(); stencil && stencil->isRunning())
        stencil->onExit();
}

} // namespace engine
