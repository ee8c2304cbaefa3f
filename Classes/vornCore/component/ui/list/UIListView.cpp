/*
 * A scrolling list control around a `CustomListView` that is filled in one of two ways. Without a
 * pool, each item sits in its own wrapper and the engine's list lays them out; with one,
 * `ItemPool` places a few reused nodes and the list's layout is off. `update` drives the pool or,
 * while none is ready, the queue of deferred tasks. The list is a child with a size of its own, so
 * methods that resize the control call `fitList` afterwards.
 */
#include "vornCore/component/ui/list/UIListView.h"

#include "engine/scene/Director.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/container/ChildElements.h"
#include "vornCore/component/ui/teach/TeachManager.h"

#include <algorithm>

namespace cc {
namespace {

using engine::Node;
using engine::Vec2;
using enum CustomListView::Direction;

enum Value { kDirection = 3, kBounce, kGravity, kMargin, kInertia, kSnap, kScrollBar, kScrollBarPosition };

constexpr int kTasksPerFrame = 4;
constexpr float kWhole = 100;

} // namespace

UIListView::UIListView(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    const ControlValues values(data);
    initFromLayout(form, element);
    createList(values);
    pauseWithGuides();
    applyCommonValues(values);
    scheduleUpdate();
}

void UIListView::createList(const ControlValues& values)
{
    addChild(_list = CustomListView::create());
    _list->setDirection(CustomListView::Direction(values.integer(kDirection)));
    _list->setBounceEnabled(values.flag(kBounce));
    _list->setGravity(CustomListView::Gravity(values.integer(kGravity)));
    _list->setItemsMargin(values.number(kMargin));
    _list->setInertiaScrollEnabled(values.flag(kInertia));
    _list->setSnap(CustomListView::Snap(values.integer(kSnap)));
    _list->setScrollBarEnabled(values.flag(kScrollBar));
    if (values.integer(kScrollBar) != 0)
        _list->setScrollBarPositionFromCorner(values.integerPoint(kScrollBarPosition));
}

void UIListView::pauseWithGuides()
{
    UIManager& manager = UIManager::getInstance();
    manager.registerUIRefreshFunctionWithName(UIManager::kPauseScrollEvent, this, [this] { _list->setEnabled(false); });
    manager.registerUIRefreshFunctionWithName(UIManager::kResumeScrollEvent, this, [this] { _list->setEnabled(true); });
    // The events only report later changes, so the state at the start is read here: enabled while
    // the teach index is negative.
    _list->setEnabled(TeachManager::getInstance().getCurrentTeachIndex() < 0);
}

// ---- Placement

void UIListView::fitList()
{
    _list->setContentSize(getContentSize());
    // Centres the list on this control's origin: at 400 x 300 it lies at (-200, -150).
    _list->setPosition(getContentSize().toVec2() / -2.f);
}

void UIListView::setAnchorType(UIAnchorType type)
{
    UIBase::setAnchorType(type);
    setContentSize(getContentSize());
    fitList();
}

void UIListView::alignWith(bool vertical, UIBase* a, UIBase* b)
{
    UIBase::alignWith(vertical, a, b);
    fitList();
}

void UIListView::onFormReadyLogic()
{
    UIBase::onFormReadyLogic();
    fitList();
    forceDoLayout();
    if (_pool)
        _pool->rewind();
}

void UIListView::adaptScreenSize()
{
    const engine::Size design = GlobleConfig::getInstance().screenSize;
    if (design.isEmpty() || !(runsAlong(Vertical) || runsAlong(Horizontal)))
        return;
    // Only the scrolling axis follows the window: with a design of 1000 x 600 and a window of 1200
    // x 600, a horizontal list 500 wide becomes 600 wide and keeps its height.
    const Vec2 stretch = engine::Director::getInstance().getWinSize().toVec2() / design.toVec2();
    const engine::Rect rect = getLayoutValues().rect();
    const Vec2 center = Tools::ConvertPointFromGL(rect.getCenter()) * stretch;

    const int axis = _list->getAxis();
    Vec2 position = getPosition(), size = getContentSize().toVec2();
    position[axis] = (getParent() ? getParent()->convertToNodeSpace(center) : center)[axis];
    size[axis] = (rect.size.toVec2() * stretch)[axis];
    placeAt(position);
    setContentSize(engine::Size(size));
    fitList();
}

// ---- Items

void UIListView::onChildCreateComplete()
{
    for (UIBase* item : childElementsOf(*this)) {
        // Detached first, as it is about to become the child of a wrapper, and without cleanup,
        // because it stays in use there.
        item->removeFromParentAndCleanup(false);
        listElement(item);
        pushBackCustomItem(item);
    }
    forceDoLayout();
}

void UIListView::pushBackCustomItem(UIBase* item)
{
    if (!item)
        return;
    ItemWrapper* wrapper = ItemWrapper::around(item);
    wrapper->alignItem();
    _list->pushBackItem(wrapper);
}

void UIListView::insertCustomItem(UIBase* item, int index)
{
    if (item)
        item->setPosition(item->getContentSize().toVec2() / 2.f);
    // The cast picks the overload for nodes; without it this one would call itself without end.
    insertCustomItem(static_cast<Node*>(item), index);
}

void UIListView::pushBackCustomItem(Node* item)
{
    if (item)
        _list->pushBackItem(ItemWrapper::around(item));
}

void UIListView::insertCustomItem(Node* item, int index)
{
    if (item)
        _list->insertItem(ItemWrapper::around(item), index);
}

void UIListView::doSetAllChildDetectVisble()
{
    forceDoLayout();
    for (engine::Widget* wrapper : _list->getItems()) {
        wrapper->schedule("__check__", 0, engine::guarded(this, [this, wrapper](float) {
                              // The view in the inner container's coordinates: with the container
                              // at x = -300 and a view 200 wide, it spans 300 to 500. Wrappers
                              // added later are not checked until this method is called again.
                              const engine::Rect view(-_list->getInnerContainerPosition(), _list->getContentSize());
                              wrapper->setVisible(view.intersectsRect(wrapper->getBoundingBox()));
                          }));
    }
}

void UIListView::update(float)
{
    // The pool's functions may replace it.
    const engine::RefPtr<ItemPool> pool = _pool;
    // A pool without nodes waits here unless it may grow from empty, and the tasks get their turn
    // meanwhile.
    if (pool && pool->canCreate() && (pool->getPrototypeCount() > 0 || _growFromEmpty))
        pool->update();
    else if (!_tasks.empty())
        runDeferredTasks();
}

void UIListView::runDeferredTasks()
{
    for (int i = 0; i < kTasksPerFrame && !_tasks.empty(); ++i) {
        // Taken off the queue before it runs, since a task may add others or clear the queue. Ten
        // tasks run as 4, 4 and 2, and `_onLoaded` follows the last.
        const std::function<void()> task = std::move(_tasks.front());
        _tasks.pop();
        if (task)
            task();
    }
    if (const auto onLoaded = _onLoaded; onLoaded && _tasks.empty())
        onLoaded();
}

void UIListView::onExit()
{
    // Tasks still waiting are dropped, not run.
    _tasks = {};
    UIBase::onExit();
}

// ---- The pool

void UIListView::setUseItemPoolMode(bool usePool, bool growFromEmpty, int prototypeCount, int totalCount,
                                    ItemPool::CreateFunction create, ItemPool::UpdateFunction update,
                                    int placeholderCount)
{
    _list->removeAllItems();
    _list->setPlatformSnapping(!usePool);
    // With a pool, the order of the wrappers in the list is not that of the items they show, so
    // the pool places each by its index instead.
    _list->setLayoutEnabled(!usePool);
    _tasks = {};
    _growFromEmpty = growFromEmpty;
    _pool.reset();
    if (!usePool)
        return forceDoLayout();

    _pool = engine::makeRef<ItemPool>(_list, totalCount, std::move(create), std::move(update));
    for (int i = 0; i < prototypeCount; ++i)
        _pool->createPrototype();
    // Comes after the prototypes, which give the items their size; without a size no placeholder
    // is added.
    _pool->addPlaceholders(placeholderCount);
    _pool->rewind();
}

void UIListView::setItemPoolAllShowCount(int count)
{
    if (_pool)
        _pool->setTotalCount(count);
}

void UIListView::preAddLayoutItemsCount(int count)
{
    if (_pool)
        _pool->addPlaceholders(count);
}

void UIListView::itemPoolModeCreatePrototypeItem()
{
    if (_pool)
        _pool->createPrototype();
}

// ---- Scrolling

void UIListView::jumpToItem(int index, Vec2 targetAnchor, Vec2 itemAnchor)
{
    // A pool's list holds wrappers, not all the items, so the index becomes a share of the length
    // and the anchors go unused: index 4 of 10 gives 50 percent.
    if (!_pool)
        _list->jumpToItem(index, targetAnchor, itemAnchor);
    else if (_pool->getTotalCount() > 0)
        jumpToPercent((float(index) + 1) * kWhole / float(_pool->getTotalCount()));
}

void UIListView::scrollToItem(int index, float seconds, Vec2 targetAnchor, Vec2 itemAnchor)
{
    // With a pool, a horizontal list turns index 3 of 11 into 30 percent, and the lower bound of 1
    // avoids a division by zero for a single item. A vertical one makes the two anchors meet: half
    // of a view of 300, less an item point at 900, gives -750.
    if (!_pool)
        _list->scrollToItem(index, targetAnchor, itemAnchor, seconds);
    else if (runsAlong(Horizontal))
        scrollToPercent(float(index) * kWhole / float(std::max(_pool->getTotalCount() - 1, 1)), seconds, true);
    else if (runsAlong(Vertical))
        _list->startAutoScrollToDestination(
            _list->getContentSize().toVec2() * targetAnchor - _pool->getItemPoint(index, itemAnchor), seconds, true);
}

void UIListView::jumpToPercent(float percent)
{
    // The percentage refers to the inner length, so the layout has to be up to date first.
    forceDoLayout();
    if (runsAlong(Horizontal))
        _list->jumpToPercentHorizontal(percent);
    else if (runsAlong(Vertical))
        _list->jumpToPercentVertical(percent);
}

void UIListView::scrollToPercent(float percent, float seconds, bool attenuated)
{
    forceDoLayout();
    if (runsAlong(Horizontal))
        _list->scrollToPercentHorizontal(percent, seconds, attenuated);
    else if (runsAlong(Vertical))
        _list->scrollToPercentVertical(percent, seconds, attenuated);
}

float UIListView::getCurrentScrollPercent() const
{
    const int axis = _list->getAxis();
    const float range = (_list->getInnerContainerSize().toVec2() - _list->getContentSize().toVec2())[axis];
    if (range <= 0 || !(runsAlong(Vertical) || runsAlong(Horizontal)))
        return 0;
    // In a vertical list with a range of 700, a position of -700 gives 0, -350 gives 50 and 0
    // gives 100. The clamp holds these ends while the list is pulled past them.
    return std::clamp((range + _list->getInnerContainerPosition()[axis]) * kWhole / range, 0.f, kWhole);
}

} // namespace cc
