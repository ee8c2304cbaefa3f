/*
 * Plays the game through its screen, by tapping, swiping and letting the driver make moves on the
 * board. The public play methods each hand a goal to one loop, which looks at the screen, makes
 * one input and lets some frames pass until the goal is met or patience runs out. Wins and level
 * ends are not read from the screen: they are counted from the level log that the game sends
 * through its Java bridge. The loop and those counts meet in the goals, which compare a count with
 * its earlier value.
 */
#include "tests/faults/game/Player.h"

#include "board_view/GameBoardView.h"
#include "platform/java/ZYBridge.h"
#include "screens/Effects.h"
#include "screens/forms/Standing.h"
#include "screens/game/UIFormGame.h"
#include "tests/world_map/map/MapVisit.h"
#include "tools/drive/Screen.h"
#include "vornCore/component/ui/UIManager.h"
#include "world_map/LevelButton.h"
#include "world_map/TileMap.h"

using namespace drive::screen;

namespace test {
namespace {

constexpr engine::Size kFrame{180, 320};
/// Drawing costs several times what a step does.
constexpr unsigned kStepsPerDraw = 15;
constexpr int kReactionFrames = 10;
/// Looks at the screen; two minutes' worth.
constexpr int kPatience = 2 * drive::Driver::kPatience / kReactionFrames;

struct Button {
    const char* form;
    const char* element;
};

/// The first that takes touches is pressed.
constexpr Button kWaysOn[] = {
    {"cover", "bt1"},  {"basic_th_1", "bt1"}, {"get_tips", "bt1"}, {"rate_us", "bt1"},    {"setting", "bt4"},
    {"pause", "bt6"},  {"standby", "bt5"},    {"standby", "bt3"},  {"preprop_ad", "bt1"}, {"win", "bt2"},
    {"more_5", "bt2"}, {"retry", "bt2"},      {"retry", "bt5"},    {"retry", "bt4"},
};

// The top level can pass the last one, once all levels are won: 51 of 50 gives 50, which still has
// a button.
int getNewestLevel()
{
    return std::min(vorn::standing::getTopLevel(), vorn::standing::getLastLevel());
}

/// Null unless the map is waiting for the player to choose a level.
const ScrollMap* findWaitingMap()
{
    auto* form = dynamic_cast<cc::UIBase*>(GameData::getInstance().mapForm.get());
    if (!form || !form->isRunning() || !GameData::getInstance().mapReady || !getPopUpNames().empty())
        return nullptr;
    // The map is expected as the last child of `tb1`. The cast to a reference throws if something
    // else is there.
    return &dynamic_cast<ScrollMap&>(*form->findElement("tb1")->getChildren().back());
}

// Null also when the map waits but the button is missing or cannot be touched; `act` then scrolls.
const cc::UIBase* findKeyOfNewestLevel()
{
    const ScrollMap* map = findWaitingMap();
    LevelButton* button = map ? map->getButtonWithLevel(getNewestLevel()) : nullptr;
    return button ? findTouchableBelow(*button, "maplist", "bt1") : nullptr;
}

bool isLevelOffered()
{
    return findTouchable("standby", "bt5") || findTouchable("standby", "bt3") || findTouchable("retry", "bt4") ||
           findKeyOfNewestLevel();
}

std::string describeScreen()
{
    std::string text = getSceneName();
    for (const std::string& popUp : getPopUpNames())
        text += ", " + popUp;
    return text;
}

} // namespace

Player::Player(const Setup& setup)
    : driver({.size = kFrame, .assetFolder = setup.assetFolder, .saveFolder = setup.saveFolder}, setup.seed),
      _style(setup.style)
{
    driver.setStepsPerDraw(kStepsPerDraw);
    // The callback holds `this`, so the player must stay at its address while the driver can call
    // it. It is set before `reachLevel`, so events on the way there are counted as well.
    driver.getJava().onCall = [this](const engine::java::Call& call) {
        if (call.method == std::string_view("sendLevelLog"))
            noteLevelEvent(std::get<int>(call.arguments[0]), std::get<int>(call.arguments[1]));
    };
    if (setup.topLevel > 1)
        reachLevel(setup.topLevel);
}

void Player::noteLevelEvent(int level, int event)
{
    // Any event other than a start counts as an end. A pass raises both counts by one, and both
    // are up to date when `onWin` runs.
    _ends += event != ZYBridge::LevelStarted;
    _wins += event == ZYBridge::LevelPassed;
    if (event == ZYBridge::LevelPassed && onWin)
        onWin(level);
}

void Player::playToMove()
{
    playUntil([this] { return isBoardWaiting(); }, "a move");
}

void Player::playToLevelEnd()
{
    // Remembers the count at the time of the call, so an end that came earlier does not satisfy
    // the goal.
    playUntil([this, before = _ends] { return _ends > before; }, "the level's end");
}

void Player::playLevel()
{
    playToLevelEnd();
    playUntil(isLevelOffered, "the next level");
}

void Player::playUntil(const std::function<bool()>& done, const std::string& what)
{
    // The goal is tested before any input, so a goal already met costs no frame and leaves the
    // game untouched. It is also tested once more after the last input, before giving up.
    for (int looks = 0; !done(); ++looks) {
        if (looks == kPatience)
            throw std::runtime_error("no way to " + what + " from: " + describeScreen());
        act();
        driver.frames(kReactionFrames);
    }
}

// Makes at most one input. The order matters: a waiting board goes first, then the buttons of open
// forms, then the map. If nothing fits, as during an animation, it does nothing and the caller's
// frames pass the time.
void Player::act()
{
    if (isBoardWaiting())
        return driver.autoplay(_style);
    for (const auto& [form, element] : kWaysOn)
        if (const cc::UIBase* button = findTouchable(form, element))
            return driver.tap(getCenter(*button));

    if (const cc::UIBase* key = findKeyOfNewestLevel())
        driver.tap(getCenter(*key));
    else if (findWaitingMap())
        scrollTowardsNewestLevel();
}

void Player::scrollTowardsNewestLevel()
{
    constexpr float kReach = 150;
    constexpr int kGlideFrames = 30;
    const ScrollMap& map = *findWaitingMap();
    const engine::Vec2 center = effects::getScreenCenter();
    const engine::Node& pages = *map.getPageWithLevel(1)->getParent();
    // The button's position is in the space of the pages' common parent, so it is converted from
    // there. A level above the centre needs a downward swipe, which pulls the map down. Should a
    // swipe go too far, the next look swipes back.
    const bool isAbove = pages.convertToWorldSpace(map.getButtonPositionAtMapWithLevel(getNewestLevel())).y > center.y;
    driver.swipe(center, center + engine::Vec2(0, isAbove ? -kReach : kReach));
    // Lets the map glide before the next look judges where the level is.
    driver.frames(kGlideFrames);
}

bool Player::isBoardWaiting() const
{
    const vorn::UIFormGame* form = vorn::UIFormGame::find();
    // The board may take touches beneath a pop-up, so an open one rules out a move and leaves
    // `act` to press its buttons.
    return form && form->getBoardView() && form->getBoardView()->isTakingTouches() && getPopUpNames().empty();
}

} // namespace test
