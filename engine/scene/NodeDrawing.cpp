// A node's looks, and the walk that draws the tree.
#include "engine/scene/Node.h"

#include "engine/render/ProgramState.h"
#include "engine/scene/Camera.h"

namespace engine {

bool Node::isVisibleInTree() const
{
    return _visible && (!_parent || _parent->isVisibleInTree());
}

void Node::setColor(Color3B color)
{
    _color = color;
    refreshDisplayedColor();
}

void Node::setOpacity(uint8_t opacity)
{
    _opacity = opacity;
    refreshDisplayedColor();
}

void Node::setCascadeColorEnabled(bool enabled)
{
    // The children are refreshed directly, since this node's own displayed values do not change
    // and `refreshDisplayedColor` would stop early.
    _cascadeColor = enabled;
    refreshChildrenColors();
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    _cascadeOpacity = enabled;
    refreshChildrenColors();
}

void Node::refreshDisplayedColor()
{
    const Color3B tint = _parent && _parent->_cascadeColor ? _parent->_displayedColor : Color3B::white();
    const uint8_t fade = _parent && _parent->_cascadeOpacity ? _parent->_displayedOpacity : 255;
    const Color3B color(multiplyChannels(_color.r, tint.r), multiplyChannels(_color.g, tint.g),
                        multiplyChannels(_color.b, tint.b));
    const uint8_t opacity = multiplyChannels(_opacity, fade);
    // Children depend on this node only through its displayed values and cascade flags, so when
    // the values stay the same the whole subtree can be left alone.
    if (color == _displayedColor && opacity == _displayedOpacity)
        return;

    _displayedColor = color;
    _displayedOpacity = opacity;
    updateColor();
    if (_cascadeColor || _cascadeOpacity)
        refreshChildrenColors();
}

void Node::refreshChildrenColors()
{
    // Walks the list itself and not a copy, so an override of `updateColor` must not add or remove
    // siblings.
    for (const RefPtr<Node>& child : _children)
        child->refreshDisplayedColor();
}

void Node::setCameraMask(uint16_t mask, bool applyToChildren)
{
    _cameraMask = mask;
    if (!applyToChildren)
        return;
    // The default argument carries the mask down the whole subtree. A child added later keeps its
    // own mask.
    for (const RefPtr<Node>& child : _children)
        child->setCameraMask(mask);
}

void Node::setGLProgramState(ProgramState* state)
{
    _programState = state;
}

bool Node::isSeenByVisitingCamera() const
{
    const Camera* camera = Camera::getVisitingCamera();
    // Outside a camera's visit every node counts as seen. Otherwise one common bit is enough: flag
    // 2 misses mask 1 but meets mask 3.
    return !camera || (camera->getCameraFlag() & _cameraMask) != 0;
}

void Node::visit(Renderer& renderer, const Mat4& parentTransform)
{
    if (_visible)
        visitContent(renderer, parentTransform * getNodeToParentTransform());
}

void Node::visitContent(Renderer& renderer, const Mat4& worldTransform)
{
    // The two loops rely on this order. With children at z -2, 0 and 3, the first is visited, then
    // this node draws, then the other two. The camera test covers this node alone; each child is
    // still visited.
    sortChildren();
    size_t i = 0;
    for (; i < _children.size() && _children[i]->_localZ < 0; ++i)
        _children[i]->visit(renderer, worldTransform);
    if (isSeenByVisitingCamera())
        draw(renderer, worldTransform);
    for (; i < _children.size(); ++i)
        _children[i]->visit(renderer, worldTransform);
}

void Node::draw(Renderer&, const Mat4&) {}

} // namespace engine
