/*
 * Places the node anew on each visit from its logical position and stored z-order. The callback
 * runs first, so a position it sets counts in the same visit.
 */
#include "vornCore/component/object/SceneNode.h"

#include "vornCore/component/base/Cascading.h"
#include "vornCore/component/base/Tools.h"

namespace cc {

SceneNode* SceneNode::create()
{
    return cascading(engine::makeAutoreleased<SceneNode>());
}

void SceneNode::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform)
{
    if (positionCallback)
        positionCallback(this);
    doUpdataPostionLogic();
    Node::visit(renderer, parentTransform);
}

void SceneNode::doUpdataPostionLogic()
{
    // Replaces whatever position was set directly on the node.
    setPosition(Tools::ConvertPointFromGL(logicalPosition));
    setForceZOrder(_forceZOrder);
}

void SceneNode::setForceZOrder(int z)
{
    _forceZOrder = z;
    if (z != getLocalZOrder())
        setLocalZOrder(z);
}

} // namespace cc
