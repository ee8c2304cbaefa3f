/*
 * Shows a long list with few nodes by moving wrappers between three stores: those in
 * `_placeholders` are empty, those in `_free` hold a node but are hidden, and those in `_used` are
 * filed under the index they show. `update` takes back the wrappers that left the range in sight,
 * adds a node if there are too few, and hands free ones to the indices without one. A change of
 * length marks the pool dirty, so that the next update places everything anew.
 */
#include "vornCore/component/ui/list/ItemPool.h"

#include "vornCore/component/base/Lookup.h"

#include <algorithm>

namespace cc {
namespace {

using engine::Vec2;

template <class List>
auto takeLast(List& list)
{
    auto last = std::move(list.back());
    list.pop_back();
    return last;
}

} // namespace

ItemPool::ItemPool(CustomListView* list, int totalCount, CreateFunction create, UpdateFunction update)
    : _list(list), _create(std::move(create)), _update(std::move(update)), _totalCount(std::max(totalCount, 0))
{
}

void ItemPool::createPrototype()
{
    engine::Node* node = _create ? _create() : nullptr;
    if (!node)
        return;
    // With no placeholder at hand the node sets the size, and it must do so before the wrapper is
    // made with it.
    if (_placeholders.empty()) {
        _itemSize = node->getContentSize();
        _placeholders.emplace_back(addWrapper());
    }
    ItemWrapper* wrapper = _free.emplace_back(takeLast(_placeholders));
    wrapper->addChild(node);
    wrapper->alignItem();
    ++_prototypeCount;
}

void ItemPool::addPlaceholders(int count)
{
    for (int i = 0; i < count && !_itemSize.isEmpty(); ++i)
        _placeholders.emplace_back(addWrapper());
}

ItemWrapper* ItemPool::addWrapper()
{
    ItemWrapper* wrapper = ItemWrapper::create(_itemSize);
    wrapper->setVisible(false);
    _list->pushBackItem(wrapper);
    place(*wrapper, 0);
    return wrapper;
}

void ItemPool::setTotalCount(int count)
{
    _totalCount = std::max(count, 0);
    const int axis = _list->getAxis();
    Vec2 position = _list->getInnerContainerPosition();
    // Scaled while the old length is still known: -200 in a length of 1000 becomes -400 in one of
    // 2000.
    if (const float length = _list->getInnerContainerSize().toVec2()[axis]; length > 0)
        position[axis] *= getItemsLength() / length;

    _list->setInnerLength(getItemsLength());
    _list->jumpTo(position);
    _dirty = true;
}

engine::Node* ItemPool::getItem(int index) const
{
    const ItemWrapper* wrapper = orEmpty(valueAt(_used, index));
    return wrapper ? wrapper->getItem() : nullptr;
}

Vec2 ItemPool::getItemPoint(int index, Vec2 anchor) const
{
    return Vec2(0, _list->getInnerContainerSize().height - getStep() * (float(index) + 1)) +
           _itemSize.toVec2() * anchor;
}

float ItemPool::getStep() const
{
    return _itemSize.toVec2()[_list->getAxis()] + _list->getItemsMargin();
}

float ItemPool::getItemsLength() const
{
    // The last item has no margin after it: three items of 100 with a margin of 10 take 3 * 110 -
    // 10 = 320.
    return getStep() * float(_totalCount) - _list->getItemsMargin();
}

void ItemPool::rewind()
{
    _list->setInnerLength(getItemsLength());
    _list->jumpTo({0, _list->getContentSize().height - _list->getInnerContainerSize().height});
    // Even idle wrappers lie on the grid of the items, since the list snaps to them too.
    for (engine::Widget* wrapper : _list->getItems())
        place(*wrapper, 0);
    for (const auto& [index, wrapper] : _used)
        place(*wrapper, index);
}

ItemPool::Range ItemPool::getVisibleRange() const
{
    if (_totalCount == 0)
        return {};
    // Without a step or a node, one index is still reported, which is enough for `update` to
    // create the first node.
    if (getStep() <= 0 || _prototypeCount == 0)
        return {0, 0};

    const int axis = _list->getAxis();
    const Vec2 view = _list->getContentSize().toVec2(), position = _list->getInnerContainerPosition();
    // The y axis points up, so a vertical list at its start lies at view minus inner height: for
    // 300 and 1000 that is -700, and 1000 - 700 - 300 = 0.
    const float scrolled = Vec2(-position.x, _list->getInnerContainerSize().height + position.y - view.y)[axis];
    const auto indexAt = [this](float offset) {
        return int(std::clamp<double>(offset / getStep(), 0, _totalCount - 1));
    };
    // With a step of 110, a view of 300 scrolled by 240 covers items 2 to 4.
    return {indexAt(scrolled), indexAt(scrolled + view[axis])};
}

void ItemPool::update()
{
    const Range range = getVisibleRange();
    // The default range is empty, so a dirty pool takes back all its wrappers.
    releaseOutside(std::exchange(_dirty, false) ? Range() : range);
    // Items 2 to 4 need three nodes, so two are too few: 4 - 2 >= 2. One call adds one node at
    // most, which spreads the cost over several updates.
    if (range.last - range.first >= _prototypeCount)
        createPrototype();

    const int axis = _list->getAxis();
    const float length = std::max(getItemsLength(), _list->getContentSize().toVec2()[axis]);
    if (_list->getInnerContainerSize().toVec2()[axis] != length) {
        _list->setInnerLength(length);
        _dirty = true;
    }
    for (int index = range.first; index <= range.last && !_free.empty(); ++index)
        if (!_used.contains(index))
            show(index);
}

void ItemPool::releaseOutside(Range range)
{
    std::erase_if(_used, [&](const auto& entry) {
        const bool isOutside = entry.first < range.first || entry.first > range.last;
        if (isOutside)
            _free.emplace_back(entry.second)->setVisible(false);
        return isOutside;
    });
}

void ItemPool::place(engine::Widget& wrapper, int index) const
{
    // A vertical list has its margins above the items.
    const float lead = _list->getDirection() == CustomListView::Direction::Horizontal ? 0 : _list->getItemsMargin();
    _list->placeItem(wrapper, lead + getStep() * float(index));
}

void ItemPool::show(int index)
{
    ItemWrapper* wrapper = _used[index] = takeLast(_free);
    place(*wrapper, index);
    wrapper->setVisible(true);
    // Called last, so that `getItem` already finds the node when the function asks for it.
    if (_update && wrapper->getItem())
        _update(wrapper->getItem(), index);
}

} // namespace cc
