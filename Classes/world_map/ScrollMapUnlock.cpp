// What the map plays when it opens, the player's icon and the gifts.

#include "engine/action/Actions.h"
#include "platform/progress/UserRef.h"
#include "screens/Effects.h"
#include "screens/GameData.h"
#include "screens/forms/FormTools.h"
#include "screens/forms/Standing.h"
#include "screens/forms/UIFormStandby.h"
#include "vornCore/component/animation/Rig.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/container/UIScrollView.h"
#include "world_map/LevelButton.h"
#include "world_map/ScrollMap.h"
#include "world_map/TeachingFlow.h"
#include "world_map/TileMap.h"

using namespace engine;
using namespace vorn;

namespace {

constexpr const char* kIconName = "icon";
// Far above the orders of the pages, which end at _maxPageIndex + 1, so the icon is drawn over
// them.
constexpr int kIconZ = 100'000'000;
constexpr float kIconScale = 0.8f;
constexpr Vec2 kIconLift{0, 80};
constexpr float kIconFadeSeconds = 0.2f;
constexpr float kIconWalkSeconds = 0.8f;
constexpr float kIconLeapSeconds = 0.1f;

} // namespace

// Expects initScroll to have run. The levelUnlocked flag decides between playing a win and a plain
// visit, and `callback` is called for the plain visit alone.
void ScrollMap::unLockNewLevel(const std::function<void(int, int)>& callback)
{
    const int top = standing::getTopLevel();
    refreshAroundPageWithIndex(pageIndexNear(top));
    if (GameData::getInstance().levelUnlocked) {
        showWonLevel(top);
    } else {
        if (callback)
            callback(top, kPlainVisit);
        showPlainVisit(top);
    }
    // Comes after both branches because showWonLevel may change the inner height in which the
    // percent applies. The top level can lie one beyond the last: with 200 levels all won, 201 is
    // cut to 200.
    view().jumpToPercentVertical(percentOfLevel(std::min(top, standing::getLastLevel())));
}

void ScrollMap::showPlainVisit(int top)
{
    setReady(true); // the last map may have been left in the middle of an unlock
    if (LevelButton* button = getButtonWithLevel(top))
        button->initNormal();

    const int afterTeaching = standing::getTeachingLevelCount() + 1;
    // With 5 teaching levels, a top level of 3 gives step 3 and a top level of 9 gives step 6;
    // once the teaching is complete it is 6 in either case.
    const int step = standing::progress().isFirstMapTeachingComplete ? afterTeaching : std::min(top, afterTeaching);
    _firstMap->addTeachingAnimationInFirstMap(step, {});

    // Each visit sets every button of the first page, the shown as well as the hidden: a map built for a player's
    // first visit shows level 1 alone, and would keep the levels after it hidden.
    const int level = std::min(top, standing::getLastLevel());
    if (level >= afterTeaching) {
        showFirstPageButtonsUpTo(int(_firstMapLevelCount));
        addIconRig(kLaterStance, level, false);
    } else {
        showFirstPageButtonsUpTo(standing::getTeachingLevelCount());
        addBigMapGiftInLevel6();
        addIconRig(kTeachingStance, level, false);
    }
}

void ScrollMap::showWonLevel(int unlocked)
{
    // The top level is the one the win has just opened, so the level won is the one below it.
    const int won = unlocked - 1;
    // Touches stay off until the end of the unlock, in startNextLevelLogical or
    // showAllLevelsCleared, sets the map ready again.
    setReady(false);
    if (!standing::progress().isFirstMapTeachingComplete)
        setInnerHeight(chapterHeight());
    // For a teaching level the flow takes over entirely, including adding the icon and clearing
    // levelUnlocked.
    if (won <= standing::getTeachingLevelCount())
        return _teaching->start(won);

    _firstMap->addTeachingAnimationInFirstMap(standing::getTeachingLevelCount() + 1, {});
    // Added unseen; refreshIconPositionWithLevel fades it in when the stars are done.
    addIconRig(kLaterStance, won, true);
    const auto starsDone = [this, won] {
        // Cleared only after the stars, so a map opened before that still takes the path of a won
        // level.
        GameData::getInstance().levelUnlocked = false;
        if (won < standing::getLastLevel())
            startNextLevelLogical(won, won + 1, true);
        else
            showAllLevelsCleared();
    };
    if (LevelButton* button = getButtonWithLevel(won))
        button->runStars(getPageWithLevel(won), starsDone);
    else
        starsDone();
}

void ScrollMap::showAllLevelsCleared()
{
    cc::UIManager::getInstance().popUpFormByName("tip_clear");
    // The icon was added unseen above the won level, and a map that is not ready keeps its settings button dead: with
    // no level to walk on to, the icon fades in where it is and the map is ready.
    refreshIconPositionWithLevel(standing::getLastLevel(), [] {});
    setReady(true);
}

// Runs as a chain: the unlock effect on `to`, the icon's fade-in at `from`, its walk, and then
// touches and the level's form. A level without a button skips the effect and starts with the
// icon.
void ScrollMap::startNextLevelLogical(int from, int to, bool autoOpen)
{
    const auto arrived = [this, autoOpen](int level) {
        setReady(true);
        if (autoOpen)
            openNewLevel(level);
    };
    const auto walk = [=, this] { refreshIconPositionWithLevel(from, [=, this] { runIcon(arrived, from, to); }); };

    LevelButton* button = getButtonWithLevel(to);
    if (!button)
        return walk();
    button->playUnlockEffect([button, walk] {
        button->unlock();
        walk();
    });
}

void ScrollMap::openNewLevel(int level)
{
    // With 5 teaching levels this is level 7, whose form waits until "rate_us" has closed.
    if (level == standing::getTeachingLevelCount() + 2)
        forms::openThen("rate_us", this, [level] { UIFormStandby::open(level); });
    else
        UIFormStandby::open(level);
}

void ScrollMap::setReady(bool ready)
{
    _scrollView->setTouchEnable(ready);
    GameData::getInstance().mapReady = ready;
}

// ---- The player's icon

cc::Rig* ScrollMap::getIcon() const
{
    // Looked up by name on each use, so no pointer to the icon has to be kept valid. The result is
    // null before addIconRig has run.
    return dynamic_cast<cc::Rig*>(view().getInnerContainer()->getChildByName(kIconName));
}

Vec2 ScrollMap::getIconPositionWithLevel(int level) const
{
    return getButtonPositionAtMapWithLevel(level) + kIconLift;
}

void ScrollMap::addIconRig(const std::string& animation, int level, bool hidden)
{
    cc::Rig* icon = effects::addRig(_scrollView, "player", kIconZ, getIconPositionWithLevel(level));
    if (!icon)
        return;
    effects::playLoop(icon, animation);
    // The name is what getIcon searches for; without it the icon could be neither moved nor faded
    // in.
    icon->setName(kIconName);
    icon->setScale(kIconScale);
    if (hidden)
        icon->setOpacity(0);
}

void ScrollMap::refreshIconPositionWithLevel(int level, Done done)
{
    if (Node* icon = getIcon())
        icon->setPosition(getIconPositionWithLevel(level));
    // An empty `done` moves the icon without touching its opacity. That is why
    // showAllLevelsCleared passes a lambda that does nothing: it wants the fade.
    if (done)
        runOnIcon(act::fadeIn(kIconFadeSeconds), std::move(done));
}

void ScrollMap::runIcon(std::function<void(int)> done, int, int to)
{
    const Vec2 target = getIconPositionWithLevel(to);
    const Done arrived = [done = std::move(done), to] {
        if (done)
            done(to);
    };
    // The first level after the teaching changes the icon's stance: the transition plays, the
    // later stance loops, and a leap of 0.1 seconds brings the icon over. Other levels get an
    // eased walk of 0.8 seconds.
    if (to == standing::getTeachingLevelCount() + 1)
        effects::playThenLoop(getIcon(), "player_stand1-2", kLaterStance,
                              [=, this] { runOnIcon(act::moveTo(kIconLeapSeconds, target), arrived); });
    else
        runOnIcon(act::ease(Ease::QuintInOut, act::moveTo(kIconWalkSeconds, target)), arrived);
}

// Without an icon `done` runs at once, so an unlock still reaches its end. `done` must not be
// empty.
void ScrollMap::runOnIcon(Action* action, Done done)
{
    if (Node* icon = getIcon())
        icon->runAction(act::sequence({action, act::call(std::move(done))}));
    else
        done();
}

// ---- Gifts

void ScrollMap::addBigMapGiftInLevel6()
{
    // The flow keeps the gift's rig, since it shows the gift on the first visit and collects it
    // after the reveal.
    _teaching->addGift();
}

void ScrollMap::showMapGift(int level)
{
    if (LevelButton* button = getButtonWithLevel(level))
        button->showMapGift();
}

void ScrollMap::showMapGift(int level, Done done)
{
    scrollToLevelId(level, [this, level, done = std::move(done)] {
        // Looked up after the scroll, for which scrollToLevelId has placed the level's page.
        // Without a button `done` is still notified.
        if (LevelButton* button = getButtonWithLevel(level))
            button->showMapGift(done);
        else
            effects::notify(done);
    });
}

void ScrollMap::hideMapGift(int level)
{
    if (LevelButton* button = getButtonWithLevel(level))
        button->hideMapGift();
}
