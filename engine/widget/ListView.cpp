/*
 * Lines widgets up along one axis and brings chosen ones to rest at a point of the view. Changes
 * only set `_changed`; the layout runs later, before an update, a draw or the search for an item's
 * destination, so several changes cost one pass. Jumps, scrolls and snapping share
 * `getItemDestination`, which turns an item and two anchors into a container position. The list
 * holds weak pointers and checks parents, as items can leave the container by themselves.
 */
#include "engine/widget/ListView.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {
namespace {

constexpr float kSnapSeconds = 0.6f;

Vec2 anchorOf(ListView::Snap snap)
{
    using enum ListView::Snap;
    switch (snap) {
    case BothEnds:
        return {0, 1};
    case Left:
        return {0, .5f};
    case Right:
        return {1, .5f};
    case Top:
        return {.5f, 1};
    case Bottom:
        return {.5f, 0};
    default:
        return {.5f, .5f};
    }
}

Vec2 anchorOf(ListView::Gravity gravity)
{
    using enum ListView::Gravity;
    return {gravity == Right              ? 1
            : gravity == CenterHorizontal ? .5f
                                          : 0,
            gravity == Bottom           ? 0
            : gravity == CenterVertical ? .5f
                                        : 1};
}

} // namespace

void ListView::insertItem(Widget* item, int index)
{
    if (!item)
        return;
    // An item already listed moves instead of appearing twice. Stale entries go before the index
    // is used, so that it counts the same items as `getItems`; the clamp catches an index taken
    // from the longer list.
    std::erase(_items, item);
    std::erase_if(_items, [this](Widget* listed) { return !listed || listed->getParent() != getInnerContainer(); });
    _items.emplace(_items.begin() + std::clamp(index, 0, int(_items.size())), item);
    getInnerContainer()->addChild(item);
    _changed = true;
}

void ListView::removeAllItems()
{
    getInnerContainer()->removeAllChildren();
    _items.clear();
    _changed = true;
}

std::vector<Widget*> ListView::getItems() const
{
    std::vector<Widget*> items;
    for (Widget* item : _items)
        if (item && item->getParent() == getInnerContainer())
            items.push_back(item);
    return items;
}

Widget* ListView::getItem(int index) const
{
    const std::vector<Widget*> items = getItems();
    return index >= 0 && index < std::ssize(items) ? items[size_t(index)] : nullptr;
}

// ---- Layout

void ListView::setDirection(Direction direction)
{
    ScrollView::setDirection(direction);
    _changed = true;
}

void ListView::setGravity(Gravity gravity)
{
    _gravity = gravity;
    _changed = true;
}

void ListView::setItemsMargin(float margin)
{
    _margin = margin;
    _changed = true;
}

void ListView::onSizeChanged()
{
    ScrollView::onSizeChanged();
    _changed = true;
}

void ListView::doLayout()
{
    _changed = false;
    if (!_layoutEnabled)
        return;
    const auto pitchOf = [this](Widget* item) { return item->getContentSize().toVec2()[getAxis()] + _margin; };

    // Starting at minus one margin leaves gaps only between items: three of 50 with a margin of 10
    // give -10 + 3 * 60 = 170. The container is sized before the items are placed, as `placeItem`
    // measures from its size.
    float length = -_margin;
    for (Widget* item : getItems())
        length += pitchOf(item);
    setInnerLength(length);

    float offset = 0;
    for (Widget* item : getItems()) {
        placeItem(*item, offset);
        offset += pitchOf(item);
    }
}

void ListView::setInnerLength(float length)
{
    Vec2 size;
    size[getAxis()] = length;
    setInnerContainerSize(Size(size));
}

void ListView::placeItem(Widget& item, float offset) const
{
    const Vec2 room = getInnerContainerSize().toVec2() - item.getContentSize().toVec2();
    Vec2 corner = room * anchorOf(_gravity);
    // Along the axis, the offset replaces what gravity gave. Heights count upwards but items run
    // down from the top: in a container 170 tall, an item of 50 at offset 60 has its bottom at 170
    // - 50 - 60 = 60.
    corner[getAxis()] = getDirection() == Direction::Horizontal ? offset : room.y - offset;
    item.setPosition(corner + item.getAnchorPointInPoints());
}

void ListView::layOutIfChanged()
{
    if (_changed)
        doLayout();
}

void ListView::update(float seconds)
{
    layOutIfChanged();
    ScrollView::update(seconds);
}

void ListView::visit(Renderer& renderer, const Mat4& parentTransform)
{
    layOutIfChanged();
    ScrollView::visit(renderer, parentTransform);
}

// ---- Going to items

Vec2 ListView::pointOf(const Node& item, Vec2 anchor)
{
    return item.getPosition() + (anchor - item.getAnchorPoint()) * item.getContentSize().toVec2();
}

std::optional<Vec2> ListView::getItemDestination(int index, Vec2 viewAnchor, Vec2 itemAnchor)
{
    layOutIfChanged();
    const Widget* item = getItem(index);
    if (!item)
        return {};
    // With the view's point at 150 and the item's at 400, the container belongs at -250, as far as
    // `limited` allows.
    return limited(getContentSize().toVec2() * viewAnchor - pointOf(*item, itemAnchor));
}

void ListView::jumpToItem(int index, Vec2 viewAnchor, Vec2 itemAnchor)
{
    if (const auto destination = getItemDestination(index, viewAnchor, itemAnchor))
        jumpTo(*destination);
}

void ListView::scrollToItem(int index, Vec2 viewAnchor, Vec2 itemAnchor, float seconds)
{
    if (const auto destination = getItemDestination(index, viewAnchor, itemAnchor))
        startAutoScroll(*destination - getInnerContainerPosition(), seconds, true);
}

int ListView::getClosestItemToPosition(Vec2 position, Vec2 anchor) const
{
    const std::vector<Widget*> items = getItems();
    const auto distanceOf = [&](Widget* item) { return glm::distance(position, pointOf(*item, anchor)); };
    return items.empty() ? -1 : int(std::ranges::min_element(items, {}, distanceOf) - items.begin());
}

Vec2 ListView::snapped(Vec2 delta, Vec2 anchor)
{
    const Vec2 start = getInnerContainerPosition();
    // This is the view's anchor in container coordinates after the move: with the anchor at 150,
    // start -100 and delta -60, it is 310. If the nearest item's point is at 330, the destination
    // is -180 and the result -80 instead of -60. Without items, `delta` comes back unchanged.
    const int index = getClosestItemToPosition(getContentSize().toVec2() * anchor - start - delta, anchor);
    return getItemDestination(index, anchor, anchor).value_or(start + delta) - start;
}

void ListView::handleReleaseLogic(const Touch& touch)
{
    ScrollView::handleReleaseLogic(touch);
    // Checked after the base class has run, so that a scroll already under way is not replaced.
    if (_snap != Snap::None && !isAutoScrolling())
        startAutoScroll(snapped({}, anchorOf(_snap)), kSnapSeconds, true);
}

void ListView::startAttenuatingAutoScroll(Vec2 delta, Vec2 initialVelocity)
{
    const Vec2 end = getInnerContainerPosition() + flatten(delta);
    // Only a fling that ends within the limits is redirected to an item; one that goes past them
    // keeps its delta.
    if (_snap != Snap::None && end == limited(end))
        delta = snapped(flatten(delta), anchorOf(getFlingSnap(delta)));
    ScrollView::startAttenuatingAutoScroll(delta, initialVelocity);
}

ListView::Snap ListView::getFlingSnap(Vec2 delta) const
{
    if (_snap != Snap::BothEnds)
        return _snap;
    // A container moving left brings items in from the right, so the item there is the one to
    // align; one moving down does the same at the top.
    if (getDirection() == Direction::Horizontal)
        return delta.x <= 0 ? Snap::Right : Snap::Left;
    return delta.y <= 0 ? Snap::Top : Snap::Bottom;
}

} // namespace engine
