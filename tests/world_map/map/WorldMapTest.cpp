/*
 * Plays visits to the world map in the running game and checks what the player sees, can tap and
 * is offered. A test first writes the save and the flags in GameData, then opens the map, which
 * acts on them; a change made after opening comes too late for that visit's flow. Each opening
 * renews the map pointer through which the helpers find buttons, scroll position and marker. After
 * a win, expectOffered() follows the flow up to the level's pop-up and hands on to
 * expectPlayable(), which clears the screen and offers the level again by a tap.
 */
#include "engine/core/Clock.h"
#include "tests/support/game/DrivenGame.h"
#include "tests/support/game/LackingAssets.h"
#include "tests/world_map/map/MapVisit.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/box/UIAniBox.h"
#include "vornCore/component/ui/label/UILabelBase.h"
#include "world_map/LevelButton.h"
#include "world_map/TileMap.h"

#include <glm/geometric.hpp>

#include <optional>

using namespace testing;
using drive::screen::getPopUpNames;
using engine::Vec2;

namespace {

constexpr int kThreeStars = 300;

struct WorldMap : test::DrivenGame {
    using DrivenGame::DrivenGame;

    void SetUp() override
    {
        driver.await("cover");
        // The number of pages and the last level depend on this count, so a test that wants
        // another one sets it before it opens the map.
        test::useLevelCount(50);
    }

    // The helpers below go through `map`, so a test that enters the map again has to do it here,
    // or they would go on asking the previous one.
    void open() { map = &test::openMap(driver); }
    void visit(int top)
    {
        test::reachLevel(top);
        open();
    }
    // Opens the map with the win still to be shown. After win(9) the newest level is 10 and
    // levelUnlocked is set, while the teaching flag was still worked out from level 9.
    void win(int level, int score = kThreeStars)
    {
        test::reachLevel(level);
        test::winNewestLevel(score);
        open();
    }

    // The level's page must be in place: getButtonWithLevel() gives null where there is none, and
    // this does not check. Tests that walk through many levels assert the pointer first.
    LevelButton& button(int level) const { return *map->getButtonWithLevel(level); }
    Vec2 onScreen(int level) const { return button(level).convertToWorldSpace({0, 0}); }
    // The container moves down as the view climbs, so the sign is turned: 0 is the bottom of the
    // map, larger is higher up, and a negative value lies below the first page.
    float scrolled() const { return -map->getScrollElement()->getInnerContainerPosition().y; }
    engine::Node& icon() const
    {
        return *map->getScrollElement()->getScrollView()->getInnerContainer()->getChildByName("icon");
    }
    std::vector<int> shownLevelsUpTo(int last) const
    {
        std::vector<int> levels;
        for (int level = 1; level <= last; ++level)
            if (button(level).findPart("bt1")->isVisibleInTree())
                levels.push_back(level);
        return levels;
    }
    int litStars(int level) const
    {
        constexpr int kFirstLitAction = 9;
        int lit = 0;
        // A star stays visible when dark, so the action it plays tells the two apart: 9 and above
        // count as lit.
        for (const char* name : {"or4", "or5", "or6"})
            lit += dynamic_cast<cc::UIAniBox&>(*button(level).findPart(name)).getBasePlayer()->getActionID() >=
                   kFirstLitAction;
        return lit;
    }

    // Gives an empty title when the pop-up is not open, so a comparison fails with a readable
    // message instead of reaching through null.
    static std::string standbyTitle()
    {
        cc::UIBase* form = cc::UIManager::getInstance().getPopUpForm("standby");
        return form ? form->findElement<cc::UILabelBase>("tb1")->getString() : "";
    }
    /// Closes every pop-up, and expects the marker on that level and a tap there to offer it.
    void expectPlayable(int level)
    {
        // The wait comes before the clearing, so that pop-ups opened by the map's own flow up to
        // then are closed too and cannot swallow the tap.
        driver.waitUntil([this] { return game.mapReady; }, "the map");
        cc::UIManager::getInstance().removeAllPopUpForm();
        driver.frames(20);
        EXPECT_FALSE(game.levelUnlocked);
        EXPECT_EQ(icon().getOpacity(), 255);
        EXPECT_NEAR(glm::distance(icon().getPosition(), map->getIconPositionWithLevel(level)), 0, 0.01);
        // The tap goes to where the button is now, so the level has to be in view.
        driver.tap(onScreen(level));
        EXPECT_EQ(standbyTitle(), "Level " + std::to_string(level));
    }
    // Tests both ways to the level: the pop-up that the flow opens by itself, then, once that is
    // closed, the one that a tap opens. The list of names shows that no second pop-up has joined
    // it by the time the map is ready.
    void expectOffered(int level)
    {
        driver.await("standby");
        EXPECT_EQ(standbyTitle(), "Level " + std::to_string(level));
        driver.waitUntil([this] { return game.mapReady; }, "the map");
        EXPECT_THAT(getPopUpNames(), ElementsAre("standby"));
        expectPlayable(level);
    }

    /// From now on the game has no resource whose name begins with one of these.
    void loseAssets(std::vector<std::string> names) { lacking.emplace(std::move(names)); }

    GameData& game = GameData::getInstance();
    UserManager& user = UserManager::getInstance();
    // Null until the first open(). The scene owns the map, not the fixture.
    ScrollMap* map = nullptr;
    std::optional<test::LackingAssets> lacking;
};

// ---- Pages and scrolling

struct WorldMapOnScreen : WithParamInterface<engine::Size>, WorldMap {
    // The parameter is the screen size, which the game needs from its start and so gets through
    // the constructor.
    WorldMapOnScreen() : WorldMap(GetParam()) {}
};

TEST_P(WorldMapOnScreen, PagesCoverTheViewAndEveryButtonIsWithinReach)
{
    visit(1);
    const engine::Size view = map->getScrollElement()->getContentSize();
    EXPECT_EQ(ScrollMap::_firstMapLevelCount, 7u);
    EXPECT_EQ(ScrollMap::_forTeachingLevelCount, 5u);
    for (int level = 1; level <= 50; ++level) {
        SCOPED_TRACE(level);
        const Vec2 place = map->getButtonPositionAtMapWithLevel(level);
        EXPECT_THAT(place.x, AllOf(Gt(60), Lt(view.width - 60)));
        // The first six levels must fit on the screen without scrolling, 150 below its top edge;
        // higher ones may be scrolled to.
        EXPECT_TRUE(level > 6 || place.y < view.height - 150);
        EXPECT_GE(map->getPageWithLevel(level)->getButtonCount(), 7);
        EXPECT_GE(map->getPageWithLevel(level)->getContentSize().width, view.width);
        EXPECT_GT(map->getPageWithLevel(level)->getContentSize().height, view.height);
    }
}
INSTANTIATE_TEST_SUITE_P(, WorldMapOnScreen, Values(engine::Size(480, 960), engine::Size(640, 854)));

// The teaching levels are those of the first page but its last two, whatever their number.
TEST_F(WorldMap, TheFirstPageSetsTheTeachingLevels)
{
    // Read before loseAssets() takes the file away. The altered text is put in its place
    // afterwards, and that too has to follow loseAssets(), which creates the object that holds it.
    std::string page = engine::FileUtils::getInstance().getStringFromFile("background/background1.tmx");
    const size_t buttons = page.find(R"(<objectgroup name="object">)");
    ASSERT_NE(buttons, std::string::npos);
    // The search for the closing tag starts at the button group, so the end of an earlier group is
    // not taken for it. Three more buttons make 7 + 3 = 10 levels, of which 10 - 2 = 8 teach.
    page.insert(page.find("</objectgroup>", buttons), R"(<object id="90" x="300" y="330" width="0" height="0"/>)"
                                                      R"(<object id="91" x="480" y="280" width="0" height="0"/>)"
                                                      R"(<object id="92" x="660" y="230" width="0" height="0"/>)");
    loseAssets({"background1.tmx"});
    lacking->put("background/background1.tmx", page);
    visit(1);
    EXPECT_EQ(ScrollMap::_firstMapLevelCount, 10u);
    EXPECT_EQ(ScrollMap::_forTeachingLevelCount, 8u);

    // The locks that the map draws follow it.
    constexpr int kTeachingLock = 2, kLock = 4;
    const auto lock = [this](int level) {
        return dynamic_cast<cc::UIAniBox&>(*button(level).findPart("bt1")).getBasePlayer()->getActionID();
    };
    // With level 1 the newest, both are locked: 8 is the last teaching level and 9 the first
    // beyond.
    EXPECT_EQ(lock(8), kTeachingLock);
    EXPECT_EQ(lock(9), kLock);
}

TEST_F(WorldMap, SwipesReachEveryLevelBothWaysWithThreePages)
{
    visit(6);
    // Compares each level that the layout places within the screen with its real button. A failed
    // assertion leaves this lambda alone, so the swipes go on.
    const auto expectLevelsInView = [this] {
        for (int level = 1; level <= 50; ++level) {
            const float y = map->getButtonPositionAtMapWithLevel(level).y - scrolled();
            if (y < 0 || y > 1280)
                continue;
            ASSERT_TRUE(map->getButtonWithLevel(level)) << level;
            EXPECT_NEAR(onScreen(level).y, y, 0.1) << level;
        }
    };
    const auto travel = [&](float distance) {
        // Checks on each of the 20 frames after a swipe, while the map may still be coasting, so a
        // page that is moved into place too late shows up. The last 60 frames let it come to rest.
        for (int swipe = 0; swipe < 8; ++swipe) {
            driver.swipe({360, 640}, {360, 640 + distance});
            for (int frame = 0; frame < 20; ++frame, driver.frames(1))
                expectLevelsInView();
        }
        driver.frames(60);
    };

    // A finger moving down brings higher levels into view, so -400 climbs to level 50 and 400
    // returns to the bottom.
    travel(-400);
    EXPECT_THAT(onScreen(50).y, AllOf(Gt(640), Lt(1100))) << "the map ends with the last level's page";
    // Page nodes are reused: one and the same node serves both levels, at different heights of the
    // map.
    EXPECT_EQ(map->getPageWithLevel(8), map->getPageWithLevel(34));
    travel(400);
    EXPECT_NEAR(scrolled(), 0, 1);
    map->getScrollElement()->setInnerContainerPosition({0, 5000});
    EXPECT_EQ(scrolled(), -320) << "no further than the sea reaches";
    EXPECT_EQ(engine::getMissingAssetCount(), 0);
}

TEST_F(WorldMap, ASaveAheadOfTheLevelFileOpensAtTheLastLevel)
{
    visit(50);
    const float last = onScreen(50).y;
    // From one level past the end to far beyond it, each save must open as one at level 50 does:
    // same scroll position, same buttons, and the marker on 50.
    for (const int top : {51, 65, 80, 1200}) {
        SCOPED_TRACE(top);
        visit(top);
        ASSERT_TRUE(map->getButtonWithLevel(50)) << "its page is elsewhere";
        EXPECT_NEAR(onScreen(50).y, last, 1);
        for (int level = 1; level <= 50; ++level) {
            const float y = map->getButtonPositionAtMapWithLevel(level).y - scrolled();
            if (y < 0 || y > 1280)
                continue;
            ASSERT_TRUE(map->getButtonWithLevel(level)) << level;
            EXPECT_TRUE(button(level).isVisibleInTree()) << level;
            EXPECT_NEAR(onScreen(level).y, y, 0.1) << level;
        }
        EXPECT_NEAR(glm::distance(icon().getPosition(), map->getIconPositionWithLevel(50)), 0, 0.01);
    }
}

TEST_F(WorldMap, OnlyATapOnAnOpenLevelOffersIt)
{
    visit(30);
    // The newest level is placed at 0.4 of the height, here at y = 512.4.
    EXPECT_NEAR(onScreen(30).y, 0.4 * 1281, 1);
    // reachLevel() gives 100 * (level % 3 + 1) points: 27 gets 100 and one star, 28 gets 200, 29
    // gets 300, and 30 has not been played.
    EXPECT_THAT((std::array{litStars(27), litStars(28), litStars(29), litStars(30)}), ElementsAre(1, 2, 3, 0));

    driver.tap(onScreen(31));
    driver.swipe(onScreen(30), onScreen(30) + Vec2(0, 50));
    EXPECT_THAT(getPopUpNames(), IsEmpty());
    // The swipe may have left the map in motion. It is given time to stop and then set back, so
    // that level 29 is in view and still when it is tapped.
    driver.frames(130);
    map->jumpToLevelId(30);
    driver.tap(onScreen(29));
    EXPECT_EQ(standbyTitle(), "Level 29");
}

// ---- After a win

TEST_F(WorldMap, AWinLightsStarsThenUnlocksAndOffersTheNextLevel)
{
    // The map opens with this one star although the save already holds three; the flow lights the
    // other two and sets the number back to 0.
    game.starsBefore = 1;
    win(16); // the last of its page
    EXPECT_EQ(litStars(16), 1);
    EXPECT_FALSE(button(17).findPart("or10")->isVisible()) << "the next level looks locked until it is unlocked";
    const float before = scrolled();
    // A button, a tap and a swipe must all do nothing while the flow runs. The same button opens
    // the settings at the end of the test, which shows that it works otherwise.
    driver.press("map", "bt1");
    driver.tap(onScreen(16));
    driver.swipe({360, 900}, {360, 600});
    EXPECT_THAT(getPopUpNames(), IsEmpty());
    EXPECT_EQ(scrolled(), before);

    expectOffered(17);
    EXPECT_EQ(litStars(16), 3);
    EXPECT_EQ(game.starsBefore, 0);
    cc::UIManager::getInstance().removeAllPopUpForm();
    driver.press("map", "bt1");
    driver.await("setting");
}

TEST_F(WorldMap, RunStarsCallsBackExactlyOnce)
{
    visit(12);
    // Covers nothing to light, one new star, two new stars, fewer stars than before and as many as
    // before. The callback is due in each case, and the 200 frames leave time for a wrong second
    // call.
    for (const auto& [before, score] : {std::pair{0, 0}, {0, 100}, {1, 300}, {2, 200}, {3, 300}}) {
        game.starsBefore = before;
        user.setUserScore(10, score);
        int calls = 0;
        button(10).runStars(nullptr, [&] { ++calls; });
        driver.frames(200);
        EXPECT_EQ(calls, 1) << before << " stars, then " << score;
    }
}

TEST_F(WorldMap, RateUsComesBeforeLevelSeven)
{
    // The score of 0 leaves no star to light. Level 7 is offered after the request has been
    // closed.
    win(6, 0);
    driver.await("rate_us");
    EXPECT_THAT(getPopUpNames(), ElementsAre("rate_us"));
    driver.press("rate_us", "bt1");
    expectOffered(7);
}

TEST_F(WorldMap, WinningTheLastLevelOpensNoOther)
{
    test::useLevelCount(20);
    // Raises the newest level to 21, which the file of 20 does not have, so the marker must stay
    // on 20.
    win(20);
    driver.await("tip_clear");
    EXPECT_THAT(getPopUpNames(), ElementsAre("tip_clear"));
    expectPlayable(20);

    // The save still says 21 but the win has been shown, so this visit opens no pop-up. The page
    // has a button for 21, which stays hidden and ignores taps.
    open();
    EXPECT_FALSE(button(21).findPart("bt1")->isVisibleInTree());
    driver.tap(onScreen(21));
    EXPECT_THAT(getPopUpNames(), IsEmpty());
    expectPlayable(20);
}

TEST_F(WorldMap, AVisitShowsTheFirstPagesLevelsAlsoWhereTheFirstVisitWasCutShort)
{
    // A player who left before the first visit's flow had ended comes back to a map built with level 1 alone.
    for (const auto& [top, shown] : {std::pair(3, 5), std::pair(9, 9)}) {
        test::reachLevel(top);
        // Has to follow reachLevel(), which clears this flag for a newest level other than 1.
        user.setIsFirstTimeEnterMapCover(true);
        open();
        EXPECT_THAT(shownLevelsUpTo(9), SizeIs(shown)) << top;
    }
}

TEST_F(WorldMap, LeavingInMidUnlockDoesNotLockTheNextMap)
{
    win(9);
    // The flag falls while the next level is still being unlocked, and the map is left at that
    // moment. The new map must be ready at once, and nothing of the old flow may open a pop-up on
    // it.
    driver.waitUntil([this] { return !game.levelUnlocked; }, "the stars");
    open();
    EXPECT_TRUE(game.mapReady);
    driver.frames(200);
    EXPECT_THAT(getPopUpNames(), IsEmpty());
}

// ---- The teaching levels

TEST_F(WorldMap, TheFirstWinPlaysTheIntroduction)
{
    // With level 1 as the newest, reachLevel() leaves the first-visit flag on, and that starts the
    // introduction: at first level 1 stands alone at the top of the map, and the other teaching
    // levels show by the time level 2 is offered.
    win(1);
    const cc::UIScrollView& scroll = *map->getScrollElement();
    EXPECT_EQ(scrolled(), scroll.getInnerContainerSize().height - scroll.getContentSize().height) << "at the top";
    EXPECT_THAT(shownLevelsUpTo(16), ElementsAre(1));
    expectOffered(2);
    EXPECT_THAT(shownLevelsUpTo(16), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_FALSE(user.getUserRef().isFirstTimeEnterMapCover);
    EXPECT_EQ(engine::getMissingAssetCount(), 0);
}

TEST_F(WorldMap, EachTeachingWinBringsAKitAndTheLastRevealsTheMap)
{
    for (int level = 2; level <= 4; ++level) {
        win(level);
        EXPECT_THAT(getPopUpNames(), ElementsAre("tools"));
        expectOffered(level + 1);
        EXPECT_THAT(shownLevelsUpTo(16), SizeIs(5));
        // During the teaching levels the container is as large as the view, so there is nothing to
        // scroll.
        EXPECT_EQ(map->getScrollElement()->getInnerContainerSize(), map->getScrollElement()->getContentSize());
    }

    win(5);
    EXPECT_FALSE(user.getUserRef().isFirstMapTeachingComplete);
    // The teaching counts as complete from this press on, not from the win of level 5, and the
    // pages above open after it.
    driver.press("get_tips", "bt1");
    EXPECT_TRUE(user.getUserRef().isFirstMapTeachingComplete);
    expectOffered(6);
    EXPECT_THAT(shownLevelsUpTo(16), SizeIs(16));
    map->jumpToTop();
    EXPECT_GT(scrolled(), 5000);
    EXPECT_EQ(engine::getMissingAssetCount(), 0);
}

TEST_F(WorldMap, QuittingBeforeTheIntroductionLeavesLevelTwoPlayable)
{
    test::reachLevel(2);
    // Level 2 is reached and the introduction still due, but levelUnlocked is not set, so there is
    // no win to start a flow from.
    user.setIsFirstTimeEnterMapCover(true);
    open();
    expectPlayable(2);
}

TEST_F(WorldMap, ATeachingWinUnlocksEvenIfTheTeachingCountsAsComplete)
{
    // The steps of win() are written out here, because the flag must be changed after
    // reachLevel(5) has cleared it and before the map opens.
    test::reachLevel(5);
    user.setIsFirstMapTeachingComplete(true);
    test::winNewestLevel(kThreeStars);
    open();
    expectOffered(6);
}

TEST_F(WorldMap, MissingSkeletonsCostNoLevel)
{
    loseAssets({"loading_cloud", "teachingchapter", "chapter", "mapgift", "puppybox", "cloudwall", "player",
                "level_key", "level_star", "tip_chest"});
    // One win for each kind of flow: the introduction, the end of the teaching and an ordinary
    // unlock.
    for (const int level : {1, 5, 9}) {
        win(level);
        if (level == 5)
            driver.press("get_tips", "bt1");
        driver.await("standby");
        driver.waitUntil([this] { return game.mapReady; }, "the map");
        EXPECT_EQ(standbyTitle(), "Level " + std::to_string(level + 1));
    }
    // Shows that something was really looked for and not found; otherwise the test would prove
    // nothing.
    EXPECT_GT(engine::getMissingAssetCount(), 0);
}

TEST_F(WorldMap, MissingPagesCostNoLevel)
{
    loseAssets({"background"});
    win(9);
    // expectOffered() cannot be used here, since it ends with a tap on the level's button and
    // without pages there is none.
    driver.await("standby");
    EXPECT_EQ(standbyTitle(), "Level 10");
    EXPECT_FALSE(map->getButtonWithLevel(10));
    EXPECT_EQ(ScrollMap::_forTeachingLevelCount, 0u) << "without a first page no level is a teaching level";
}

// ---- Gifts and coins

TEST_F(WorldMap, AGiftIsScrolledToAndCountsDown)
{
    visit(10);
    int calls = 0;
    map->showMapGift(28, [&] { ++calls; });
    driver.frames(400);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(onScreen(28).y, 0.4 * 1281, 1);
    EXPECT_TRUE(button(28).findPart("or22")->isVisibleInTree());

    const int now = int(engine::Clock::nowSeconds());
    // Below an hour the label shows minutes and seconds, from 3600 seconds on it shows hours
    // rounded up: 3660 is one minute over an hour and reads 2 h.
    for (const auto& [left, text] : {std::pair{59, "00:59"}, {3599, "59:59"}, {3600, " 1 h"}, {3660, " 2 h"}}) {
        button(28).perFrameCheckGiftChange(now + left);
        EXPECT_EQ(dynamic_cast<cc::UILabelBase&>(*button(28).findPart("tb5")).getString(), text);
    }
    button(28).perFrameCheckGiftChange(now - 1);
    EXPECT_FALSE(button(28).findPart("or22")->isVisible());
}

TEST_F(WorldMap, CoinsAddUpAndFlyAway)
{
    visit(10);
    button(9).addCoin(2);
    button(9).addCoin(3);
    EXPECT_EQ(dynamic_cast<cc::UILabelBase&>(*button(9).findPart("tb4")).getString(), "5");

    int calls = 0;
    button(9).runCoin([&] { ++calls; });
    // The callback belongs to the end of the flight: not yet due after 30 frames, made once by
    // frame 70.
    driver.frames(30);
    EXPECT_EQ(calls, 0);
    driver.frames(40);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine::getMissingAssetCount(), 0);
}

} // namespace
