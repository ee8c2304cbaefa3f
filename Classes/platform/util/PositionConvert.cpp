#include "platform/util/PositionConvert.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace {

Vec2 scaledSize(const Node* parent, const Node* node)
{
    return node->getBoundingBox().size.toVec2() * Vec2(parent->getScaleX(), parent->getScaleY());
}

} // namespace

Rect PositionConvert::convertToUI(const Node* parent, const Node* node)
{
    const View& view = *Director::getInstance().getView();
    return {view.designToFrame(convertToParent(parent, node)), Size(scaledSize(parent, node) * view.getScale())};
}

Vec2 PositionConvert::convertToParent(const Node* parent, const Node* node)
{
    return parent->convertToWorldSpace(node->getPosition()) + scaledSize(parent, node) * Vec2(-0.5f, 0.5f);
}

int PositionConvert::convertSize(float length)
{
    return int(length * Director::getInstance().getView()->getScale());
}
