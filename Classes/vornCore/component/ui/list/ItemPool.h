#pragma once

#include "vornCore/component/ui/list/CustomListView.h"
#include "vornCore/component/ui/list/ItemWrapper.h"

#include <map>

namespace cc {

/// Fills a list with many items of one size, of which only those in sight exist as nodes. Part of `UIListView`.
class ItemPool : public engine::Ref {
public:
    using CreateFunction = std::function<engine::Node*()>;
    /// Makes a node show the item of that index.
    using UpdateFunction = std::function<void(engine::Node*, int index)>;

    ItemPool(CustomListView* list, int totalCount, CreateFunction create, UpdateFunction update);

    /// Makes one more node. The first gives the items their size.
    void createPrototype();
    /// Sets empty wrappers aside for later nodes, once the items have a size.
    void addPlaceholders(int count);
    bool canCreate() const { return bool(_create); }
    int getPrototypeCount() const { return _prototypeCount; }

    int getTotalCount() const { return _totalCount; }
    /// Keeps the list scrolled to about the same share of its length.
    void setTotalCount(int count);
    /// The node that shows an item, or null while that is out of sight.
    engine::Node* getItem(int index) const;
    /// Where an anchor of an item lies in the inner container of a vertical list.
    engine::Vec2 getItemPoint(int index, engine::Vec2 anchor) const;

    /// Sizes the inner container and shows its start.
    void rewind();
    /// Gives the nodes to the items in sight, and makes one more when they are too few.
    void update();

private:
    /// Both ends included.
    struct Range {
        int first = 0;
        int last = -1;
    };

    ItemWrapper* addWrapper();
    float getStep() const;
    float getItemsLength() const;
    Range getVisibleRange() const;
    void releaseOutside(Range range);
    void place(engine::Widget& wrapper, int index) const;
    void show(int index);

    engine::RefPtr<CustomListView> _list;
    CreateFunction _create;
    UpdateFunction _update;
    int _totalCount;
    int _prototypeCount = 0;
    engine::Size _itemSize;
    std::map<int, engine::RefPtr<ItemWrapper>> _used;
    std::vector<engine::RefPtr<ItemWrapper>> _free;
    std::vector<engine::RefPtr<ItemWrapper>> _placeholders;
    bool _dirty = false;
};

} // namespace cc
