/*
 * Builds the map from a first page and a few repeated page objects, and scrolls over it.
 * PageLayout does the arithmetic for an endless row of page indices, and placePage moves and
 * renumbers the object that stands for an index. Scrolling calls it for the page at the leading
 * edge of the view, while jumps call it for the target and its neighbours. Levels turn into page
 * indices through offsetOf, which relies on the static first-page count that buildPages sets.
 */
#include "world_map/ScrollMap.h"

#include "board/level/LevelMapManager.h"
#include "engine/scene/Director.h"
#include "engine/tilemap/TmxMap.h"
#include "platform/progress/UserRef.h"
#include "screens/Effects.h"
#include "screens/forms/Standing.h"
#include "vornCore/component/ui/container/UIScrollView.h"
#include "world_map/LevelButton.h"
#include "world_map/PageFiles.h"
#include "world_map/TeachingFlow.h"
#include "world_map/TileMap.h"

#include <algorithm>

using namespace engine;
using namespace vorn;
using namespace world_map;

namespace {

/// The first page's last levels, which are not teaching levels.
constexpr unsigned kLevelsAfterTeaching = 2;
/// Where in the view a jump puts its target, from the bottom.
constexpr float kFocus = 0.4f;
constexpr float kFullPercent = 100;
constexpr float kScrollToLevelSeconds = 1;

PageLayout::Page measure(const TileMap& page)
{
    // The height is cut to a whole number, so the layout's sums are made in integers.
    return {page.getButtonCount(), int(page.getContentSize().height)};
}

} // namespace

ScrollMap* ScrollMap::create()
{
    return makeAutoreleased<ScrollMap>();
}

// The order matters: buildPages sets the first map, the map height and the highest page index,
// which buildScrollView then reads.
ScrollMap::ScrollMap() : _visibleSize(Director::getInstance().getVisibleSize())
{
    buildPages();
    buildScrollView();
    _teaching = std::make_unique<TeachingFlow>(*this);
    _firstMap->addTeachingAnimationInFirstMap();
}

// Defined here because the header only declares TeachingFlow, and the unique_ptr needs the full
// type to delete it.
ScrollMap::~ScrollMap() = default;

void ScrollMap::buildPages()
{
    std::vector<PageLayout::Page> cycle;
    for (const char* file : kRepeatedPageFiles)
        cycle.push_back(measure(*_tiledMaps.emplace_back(TileMap::create(file))));

    _firstMap = TileMap::create(kFirstPageFile);
    // Has to be set before the calls of offsetOf below, which subtract it.
    _firstMapLevelCount = unsigned(_firstMap->getButtonCount());
    // Kept from wrapping round: a first page of fewer than two levels (or none, when its file is missing) would
    // otherwise make every level a teaching level.
    _forTeachingLevelCount = std::max(_firstMapLevelCount, kLevelsAfterTeaching) - kLevelsAfterTeaching;
    _firstMap->refreshAllButton(0);
    if (standing::progress().isFirstTimeEnterMapCover)
        showFirstPageButtonsUpTo(1);

    // The cycle lists the pages in the order of _tiledMaps, so an index means the same page in the
    // layout as in pageObjectOf.
    _layout = PageLayout(measure(*_firstMap), std::move(cycle));
    _maxPageIndex = getPageIndexWithLevel(offsetOf(LevelMapManager::getInstance()->getLevelCount()));
    // The top of the last level's page is the bottom of the page after it, hence the + 1.
    _mapHeight = getPagePositionYWithIndex(getPageIndexWithLevel(offsetOf(standing::getLastLevel())) + 1);
}

void ScrollMap::buildScrollView()
{
    _scrollView = cc::UIScrollView::create(_visibleSize, ScrollView::Direction::Vertical);
    _scrollView->setAutoLayout(false);
    _scrollView->setScrollBarEnabled(false);
    // Until the teaching is complete the container is exactly as high as the view, which leaves
    // nothing to scroll.
    setInnerHeight(standing::progress().isFirstMapTeachingComplete ? float(_mapHeight) : _visibleSize.height);
    addChild(_scrollView);
    view().addEventListener([this](ScrollView* sender, ScrollView::EventType event) {
        if (event == ScrollView::EventType::ContainerMoved)
            scrollViewDidScroll(sender);
    });

    if (Node* background = TmxMap::create(kBackgroundFile)) {
        _backgroundHeight = int(background->getContentSize().height);
        // Anchored by its top edge, the background hangs below the map's bottom;
        // scrollViewDidScroll lets the container be pulled up by its height and no further.
        background->setAnchorPoint({0, 1});
        background->setPositionX((_visibleSize.width - background->getContentSize().width) / 2);
        _scrollView->addChild(background);
    }
    _scrollView->addChild(_firstMap, _maxPageIndex + 1);
}

// Sets _topLevelId, which jumpToLevelId compares with the teaching levels.
void ScrollMap::initScroll()
{
    _topLevelId = standing::getTopLevel();
    if (!standing::progress().isFirstMapTeachingComplete)
        _teaching->addCloudWall();
    if (offsetOf(_topLevelId) > 0)
        placePage(pageIndexNear(_topLevelId));
    jumpToBottom();
}

void ScrollMap::showFirstPageButtonsUpTo(int level)
{
    for (LevelButton* button : _firstMap->getButtons())
        button->setVisible(button->getLevel() <= level);
}

// ---- Pages

/// A level of the first page counts as if it lay as far beyond it.
int ScrollMap::pageIndexNear(int level) const
{
    // With 7 levels on the first page, level 9 asks for offset 2, while level 5 lies on that page
    // and asks for offset 5.
    return getPageIndexWithLevel(offsetOf(level) > 0 ? offsetOf(level) : level);
}

TileMap* ScrollMap::pageObjectOf(int index) const
{
    // Indices that differ by the number of objects share one: with three, placing page 5 takes
    // away the object that showed page 2.
    return _tiledMaps[size_t(index) % _tiledMaps.size()];
}

// Gives the object the levels and the height of `index`. Lower pages get the higher drawing order,
// so each page overlaps the one above it.
TileMap* ScrollMap::placePage(int index)
{
    TileMap* page = pageObjectOf(index);
    page->refreshAllButton(getStartLevelWithPageIndex(index));
    page->setPositionY(float(getPagePositionYWithIndex(index)));
    if (page->getParent())
        page->setLocalZOrder(_maxPageIndex - index);
    else
        _scrollView->addChild(page, _maxPageIndex - index);
    return page;
}

void ScrollMap::refreshPageWithIndex(int index)
{
    // refreshAroundPageWithIndex passes -1 for the page below index 0.
    if (index < 0)
        return;
    placePage(index);
    _lastPageIndex = index;
}

// The page at `index` itself is left to the caller; jumpToLevelId places it right afterwards.
void ScrollMap::refreshAroundPageWithIndex(int index)
{
    refreshPageWithIndex(index - 1);
    refreshPageWithIndex(index + 1);
}

TileMap* ScrollMap::getPageWithLevel(int level) const
{
    return offsetOf(level) > 0 ? pageObjectOf(pageIndexNear(level)) : _firstMap.get();
}

LevelButton* ScrollMap::getButtonWithLevel(int level) const
{
    return getPageWithLevel(level)->getButtonWithLevel(level);
}

// Works from the layout and not from where the page object is now, so the answer also holds for a
// level whose page is not in place. Buttons count from 0: if the page starts after level 53, level
// 54 is button 0.
Vec2 ScrollMap::getButtonPositionAtMapWithLevel(int level) const
{
    if (offsetOf(level) <= 0)
        return _firstMap->getButtonPositionWithLevel(level);
    const int index = pageIndexNear(level);
    return pageObjectOf(index)->getButtonPosition(level - getStartLevelWithPageIndex(index) - 1) +
           Vec2(0, getPagePositionYWithIndex(index));
}

// ---- Scrolling

ScrollView& ScrollMap::view() const
{
    return *_scrollView->getScrollView();
}

void ScrollMap::setInnerHeight(float height)
{
    _scrollView->setInnerContainerSize({_visibleSize.width, height});
}

void ScrollMap::scrollViewDidScroll(ScrollView* view)
{
    const Vec2 position = view->getInnerContainerPosition();
    if (position.y > float(_backgroundHeight))
        return view->setInnerContainerPosition({position.x, float(_backgroundHeight)});

    const float moved = position.y - std::exchange(_lastContainerY, position.y);
    // The edge of the view that uncovers new map. In a view 1000 high, a container going from -400
    // to -500 gives 1500, the map height at the view's top; going back to -400 gives 400, the
    // height at its bottom.
    const float leadingEdge = std::abs(moved > 0 ? position.y : position.y - _visibleSize.height);
    const int index = moved == 0 ? 0 : getPageIndexWithPositionY(int(leadingEdge));
    if (index != _lastPageIndex)
        refreshPageWithIndex(index);
}

float ScrollMap::getScrollorPercentWhenPosInCenter(Vec2 position, int innerHeight) const
{
    // At least 1, to avoid dividing by zero when the container is no higher than the view.
    const float range = std::max(float(innerHeight) - _visibleSize.height, 1.f);
    // Percent 100 is the bottom of the map. With a view of 1000 and an inner height of 3000, a
    // position at 1400 gives 1 - (1400 - 400) / 2000, which is 50 percent.
    return kFullPercent * std::clamp(1 - (position.y - kFocus * _visibleSize.height) / range, 0.f, 1.f);
}

float ScrollMap::percentOfLevel(int level) const
{
    return getScrollorPercentWhenPosInCenter(getButtonPositionAtMapWithLevel(level), _mapHeight);
}

float ScrollMap::percentOfChapter() const
{
    // Measured against the height that showWonLevel gives the container for the chapter, not
    // against the whole map.
    return getScrollorPercentWhenPosInCenter(_firstMap->getAnchor("teachingchapter"), int(chapterHeight()));
}

/// The inner height while the teaching chapter plays.
float ScrollMap::chapterHeight() const
{
    constexpr double kViews = 1.4;
    return float(_visibleSize.height * kViews);
}

void ScrollMap::jumpToTop()
{
    view().jumpToTop();
}

void ScrollMap::jumpToBottom()
{
    view().jumpToBottom();
}

void ScrollMap::jumpToLevelId(int level)
{
    refreshAroundPageWithIndex(pageIndexNear(level));
    // Remembered for TeachingFlow::dropNextPageButtons, which shows this page's buttons one by one
    // after they have been hidden below.
    _currentLevelPage = placePage(pageIndexNear(level));

    const bool beforeReveal =
        standing::progress().isFirstTimeEnterMapCover || _topLevelId <= standing::getTeachingLevelCount() + 1;
    if (beforeReveal && !standing::progress().isFirstMapTeachingComplete)
        for (LevelButton* button : _currentLevelPage->getButtons())
            button->setVisible(false);
    view().jumpToPercentVertical(percentOfLevel(level));
}

void ScrollMap::scrollToTeachingAniCenter()
{
    view().jumpToPercentVertical(percentOfChapter());
}

void ScrollMap::scrollToLevelId(int level, const Done& done)
{
    // Placed before the scroll starts, so the level's buttons are there when the view arrives.
    if (offsetOf(level) > 0)
        placePage(pageIndexNear(level));
    view().scrollToPercentVertical(percentOfLevel(level), kScrollToLevelSeconds, true);
    // `done` hangs on a timer as long as the scroll and not on the scroll itself.
    effects::runAfter(this, kScrollToLevelSeconds, done);
}
