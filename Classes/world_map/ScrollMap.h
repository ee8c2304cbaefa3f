#pragma once

#include "engine/scene/Node.h"
#include "world_map/PageLayout.h"

#include <functional>
#include <memory>

namespace cc {
class Rig;
class UIScrollView;
} // namespace cc
namespace engine {
class ScrollView;
}
class LevelButton;
class TeachingFlow;
class TileMap;

/// The world map: a first page and, above it, three page objects that take turns to show all the other levels.
class ScrollMap : public engine::Node {
public:
    using Done = std::function<void()>;
    /// What the unlock flow asks of the map's form.
    enum UnlockStep { kPlainVisit = 0, kUnlocked = 1, kOpenLevel = 3 };

    /// The levels on the first page; 0 until the process has built a map. Each map sets it again, and it stays from
    /// one game to the next, which reads it only in its own map, once that has set it from the same first page.
    static inline unsigned _firstMapLevelCount = 0;
    /// Levels 1 to this are the teaching levels: 5 until the process has built a map, then the first page's levels but
    /// its last two. A game that follows another uses the last map's, which is what its own map sets again, since every
    /// game of a process reads the same asset folder.
    static inline unsigned _forTeachingLevelCount = 5;

    static ScrollMap* create();
    ScrollMap();
    ~ScrollMap() override;

    /// Call these two once, in this order. The second plays whatever the last win has earned.
    void initScroll();
    void unLockNewLevel(const std::function<void(int level, int step)>& callback);
    /// The end of every unlock: opens `to`, walks the icon there and gives the map its touches back.
    void startNextLevelLogical(int from, int to, bool autoOpen);

    // ---- Gifts

    void showMapGift(int level);
    /// Scrolls to the level first.
    void showMapGift(int level, Done done);
    void hideMapGift(int level);
    void addBigMapGiftInLevel6();

    // ---- Scrolling

    void jumpToTop();
    void jumpToBottom();
    void jumpToLevelId(int level);
    void scrollToLevelId(int level, const Done& done);
    void scrollToTeachingAniCenter();
    void scrollViewDidScroll(engine::ScrollView* view);
    void refreshPageWithIndex(int index);
    void refreshAroundPageWithIndex(int index);
    cc::UIScrollView* getScrollElement() const { return _scrollView; }

    // ---- The player's icon

    void addIconRig(const std::string& animation, int level, bool hidden);
    /// With `done`, the icon also fades in.
    void refreshIconPositionWithLevel(int level, Done done);
    void runIcon(std::function<void(int)> done, int from, int to);
    engine::Vec2 getIconPositionWithLevel(int level) const;

    // ---- Where things are

    /// Null unless the level's page is in place.
    LevelButton* getButtonWithLevel(int level) const;
    engine::Vec2 getButtonPositionAtMapWithLevel(int level) const;
    TileMap* getPageWithLevel(int level) const;
    /// `offset` is 1 for the first level beyond the first page.
    int getPageIndexWithLevel(int offset) const { return _layout.indexWithLevel(offset); }
    int getStartLevelWithPageIndex(int index) const { return _layout.startLevelOf(index); }
    int getPagePositionYWithIndex(int index) const { return _layout.bottomOf(index); }
    int getPageIndexWithPositionY(int y) const { return _layout.indexAtHeight(y); }
    /// The vertical percent that brings `position` to two fifths of the view's height.
    float getScrollorPercentWhenPosInCenter(engine::Vec2 position, int innerHeight) const;

private:
    friend class TeachingFlow;

    static constexpr const char* kTeachingStance = "player_stand1";
    static constexpr const char* kLaterStance = "player_stand2";

    void buildPages();
    void buildScrollView();
    engine::ScrollView& view() const;
    void setInnerHeight(float height);
    float percentOfLevel(int level) const;
    float percentOfChapter() const;
    float chapterHeight() const;

    static int offsetOf(int level) { return level - int(_firstMapLevelCount); }
    void showFirstPageButtonsUpTo(int level);
    int pageIndexNear(int level) const;
    TileMap* pageObjectOf(int index) const;
    TileMap* placePage(int index);
    cc::Rig* getIcon() const;
    void runOnIcon(engine::Action* action, Done done);

    void showPlainVisit(int top);
    void showWonLevel(int unlocked);
    void showAllLevelsCleared();
    void openNewLevel(int level);
    void setReady(bool ready);

    PageLayout _layout;
    engine::Size _visibleSize;
    int _lastPageIndex = 0;
    float _lastContainerY = 0;
    int _topLevelId = 100;
    int _maxPageIndex = 0;
    int _backgroundHeight = 0;
    /// Up to the top of the last level's page.
    int _mapHeight = 0;

    engine::RefPtr<TileMap> _firstMap;
    std::vector<engine::RefPtr<TileMap>> _tiledMaps;
    TileMap* _currentLevelPage = nullptr;
    cc::UIScrollView* _scrollView = nullptr;
    std::unique_ptr<TeachingFlow> _teaching;
};
