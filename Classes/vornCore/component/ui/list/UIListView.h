#pragma once

#include "vornCore/component/ui/UIBase.h"
#include "vornCore/component/ui/list/ItemPool.h"

#include <queue>

namespace cc {

/// A scrolling list, centred on its position. The elements inside it in a form become its items.
class UIListView : public CreateSimpleT<UIListView, UIBase> {
public:
    UIListView(const std::string& form, const std::string& element, const UISourceControlData& data);

    CustomListView* getListView() const { return _list; }
    engine::Node* getInnerContainer() const { return _list->getInnerContainer(); }
    void addEventListener(CustomListView::Callback callback) { _list->addEventListener(std::move(callback)); }
    void forceDoLayout() { _list->doLayout(); }

    // ---- Items. Each takes as much room as its content size. Null is ignored.

    /// Placed by its anchor type.
    void pushBackCustomItem(UIBase* item);
    /// Placed at the centre of its room.
    void insertCustomItem(UIBase* item, int index);
    /// These keep their position, which counts from the bottom left of their room.
    void pushBackCustomItem(engine::Node* item);
    void insertCustomItem(engine::Node* item, int index);
    /// From now on hides the present items of a vertical list while they are out of sight.
    void doSetAllChildDetectVisble();

    /// Spreads the building of many items over frames. Tasks wait while the pool is at work.
    void addDeferredTask(std::function<void()> task) { _tasks.push(std::move(task)); }
    /// Called each time that the last task has run.
    void setLoadingCompleteCallback(std::function<void()> callback) { _onLoaded = std::move(callback); }
    bool isLoadingAllItemComplete() const { return _tasks.empty(); }

    // ---- The pool: `totalCount` items of one size, shown by a few nodes in turn

    /// Drops all items. Without prototypes, the pool stays empty unless it may `growFromEmpty`.
    void setUseItemPoolMode(bool usePool, bool growFromEmpty, int prototypeCount, int totalCount,
                            ItemPool::CreateFunction create, ItemPool::UpdateFunction update, int placeholderCount);
    void setItemPoolAllShowCount(int count);
    void preAddLayoutItemsCount(int count);
    void itemPoolModeCreatePrototypeItem();
    /// Null while that item is out of sight.
    engine::Node* getPoolItem(int index) const { return _pool ? _pool->getItem(index) : nullptr; }

    // ---- Scrolling. Anchors are fractions of the view's and of the item's size, from the bottom left.

    /// A pool goes by the item's share of the count, and so does a horizontal one in `scrollToItem`.
    void jumpToItem(int index, engine::Vec2 targetAnchor, engine::Vec2 itemAnchor);
    void scrollToItem(int index, float seconds, engine::Vec2 targetAnchor, engine::Vec2 itemAnchor);
    /// Percent 0 is the top or the left end.
    void jumpToPercent(float percent);
    void scrollToPercent(float percent, float seconds, bool attenuated);
    /// 0 at the top, but 100 at the left end. 0 when there is nothing to scroll.
    float getCurrentScrollPercent() const;

    /// Stretches it along its axis, as the real screen is stretched against the design.
    void adaptScreenSize();

    void setAnchorType(UIAnchorType type) override;
    void alignWith(bool vertical, UIBase* a, UIBase* b) override;
    void onChildCreateComplete() override;
    void onFormReadyLogic() override;
    void onExit() override;
    void update(float seconds) override;

private:
    bool runsAlong(CustomListView::Direction direction) const { return _list->getDirection() == direction; }
    void createList(const ControlValues& values);
    void pauseWithGuides();
    void fitList();
    void runDeferredTasks();

    engine::RefPtr<CustomListView> _list;
    engine::RefPtr<ItemPool> _pool; ///< Null outside pool mode.
    bool _growFromEmpty = false;
    std::queue<std::function<void()>> _tasks;
    std::function<void()> _onLoaded;
};

} // namespace cc
