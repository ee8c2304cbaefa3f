#include "vornCore/component/ui/container/UIScrollView.h"

#include <algorithm>
#include <cmath>

namespace cc {
namespace {

using engine::Node;
using engine::Vec2;

enum Axis { kX, kY };

float lengthOf(const Node& node, int axis)
{
    return node.getContentSize().toVec2()[axis];
}

} // namespace

UIScrollView::UIScrollView(engine::Size viewSize, Direction direction) : _view(engine::ScrollView::create())
{
    addChild(_view);
    setAnchorPoint({.5f, .5f});
    setContentSize(viewSize);
    setDirection(direction);
    setBounceEnabled(true);
    setSwallowTouches(false);
}

void UIScrollView::setContentSize(engine::Size size)
{
    UIBase::setContentSize(size);
    _view->setContentSize(size);
}

void UIScrollView::addChild(Node* child, int z, int tag)
{
    if (!child || child == _view)
        return Node::addChild(child, z, tag);
    _view->getInnerContainer()->addChild(child, z, tag);
    std::erase(_items, child);
    _items.emplace_back(child);
    if (_autoLayout)
        doLayout();
}

void UIScrollView::removeChild(Node* child, bool cleanup)
{
    if (child && child->getParent() == this)
        return Node::removeChild(child, cleanup);
    _view->getInnerContainer()->removeChild(child, cleanup);
    if (_autoLayout)
        doLayout();
}

void UIScrollView::removeAllChildrenWithCleanup(bool cleanup)
{
    _view->getInnerContainer()->removeAllChildrenWithCleanup(cleanup);
    _items.clear();
}

void UIScrollView::doLayout()
{
    // A child may have removed itself, which passes this element by.
    std::erase_if(_items, [this](Node* item) { return !item || item->getParent() != _view->getInnerContainer(); });
    if (getDirection() == Direction::None)
        return;

    const Axis axis = getDirection() == Direction::Vertical ? kY : kX;
    const size_t perLine = size_t(std::max(_itemsPerLine, 1));
    float end = _spacing / 2;
    for (size_t first = 0; first < _items.size(); first += perLine) {
        const auto line = std::span(_items).subspan(first, std::min(perLine, _items.size() - first));
        float thickness = 0;
        for (const Node* item : line)
            thickness = std::max(thickness, std::trunc(lengthOf(*item, axis)));
        layOutLine(line, axis, end + thickness / 2);
        end += thickness + _spacing / 2;
    }

    Vec2 size = getContentSize().toVec2();
    size[axis] = end;
    setInnerContainerSize(engine::Size(size));
}

/// A column runs downward, and a row from right to left.
void UIScrollView::layOutLine(std::span<const engine::WeakPtr<Node>> line, int axis, float center)
{
    const Axis across = axis == kX ? kY : kX;
    float length = -_spacing;
    for (const Node* item : line)
        length += lengthOf(*item, across) + _spacing;

    const float room = lengthOf(*this, across);
    const bool atHighEnd = _alignment == (across == kY ? Alignment::Start : Alignment::End);
    float edge = _alignment == Alignment::Center ? (room + length) / 2 : atHighEnd ? room : length;
    for (Node* item : line) {
        Vec2 position;
        position[axis] = center;
        position[across] = edge - lengthOf(*item, across) / 2;
        item->setPosition(position);
        edge -= lengthOf(*item, across) + _spacing;
    }
}

} // namespace cc
