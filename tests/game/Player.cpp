/*
 * Plays the game through its own screens for the tests: it picks levels on the map, begins them,
 * makes moves and plays on to a win or a loss. Nearly every step waits for a named form or for the
 * board to take touches, and most methods assume that the previous step has finished. A test
 * usually calls resumeAt, chooseLevel and begin, in this order. Java calls and reports pile up
 * until they are taken or forgotten.
 */
#include "tests/game/Player.h"

#include "board/model/GameBoardLogic.h"
#include "board_view/GameBoardView.h"
#include "engine/scene/Director.h"
#include "platform/reports/DcUtil.h"
#include "screens/game/UIFormGame.h"
#include "tests/world_map/map/MapVisit.h"
#include "world_map/LevelButton.h"

#include <filesystem>

using namespace drive::screen;
using engine::Vec2;

namespace test {
namespace {

// In frames.
constexpr int kSecond = 60;
constexpr int kMostAttempts = 20;

// Goes by the highest level reached, not the one being played. The forms have other buttons during
// the teaching levels.
bool isTeaching()
{
    return UserManager::getInstance().getUserRef().topLevelId <= int(ScrollMap::_forTeachingLevelCount);
}

bool isTurn()
{
    // Needs the game form to exist, so awaitTurn waits for "goal" before it asks.
    return vorn::UIFormGame::find()->getBoardView()->isTakingTouches();
}

/// In the world.
Vec2 findLevelOnMap(int level)
{
    auto& form = dynamic_cast<cc::UIBase&>(*GameData::getInstance().mapForm);
    const auto& map = dynamic_cast<ScrollMap&>(*form.findElement("tb1")->getChildren().back());
    const LevelButton* button = map.getButtonWithLevel(level);
    // The exception ends chooseLevel at once, as there is no position to tell it which way to
    // swipe.
    if (!button)
        throw std::runtime_error("level " + std::to_string(level) + " is not near the view");
    return button->convertToWorldSpace({0, 0});
}

} // namespace

Player::Player(const std::string& saveFolder, engine::Size window)
    : RecordedGame({.size = window, .assetFolder = buildPath("Resources"), .saveFolder = saveFolder})
{
    DcUtil::setServer(reports.url());
}

Player::~Player()
{
    // Makes a missing asset fail whichever test used this player.
    EXPECT_EQ(driver.stats().missingAssets, 0);
}

void Player::resumeAt(int topLevel)
{
    driver.await("cover");
    // Progress is set while the cover is still up, so the map opens with it. Calls and reports
    // made on the way are dropped at the end.
    reachLevel(topLevel);
    UserManager::getInstance().setIsFirstTimeCreatePrePropNode(false);
    passCover();
    driver.await("map");
    driver.frames(2 * kSecond);
    forgetCallsAndReports();
}

void Player::chooseLevel(int level)
{
    constexpr float kSwipe = 200;
    constexpr float kMargin = 120;
    const Vec2 screen = engine::Director::getInstance().getWinSize().toVec2();
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        // Lets the map come to rest, as a position read while it scrolls would be out of date by
        // the tap.
        driver.frames(2 * kSecond);
        const Vec2 place = findLevelOnMap(level);
        if (place.y > kMargin && place.y < screen.y - kMargin) {
            driver.tap(place);
            return driver.await("standby");
        }
        // On a screen 1280 high, a button at y 100 lies below the margin of 120. The swipe goes
        // from 640 to 840 and carries it up towards 300.
        driver.swipe(screen / 2.0f, screen / 2.0f + Vec2(0, place.y < screen.y / 2 ? kSwipe : -kSwipe));
    }
    throw std::runtime_error("level " + std::to_string(level) + " cannot be reached");
}

void Player::begin()
{
    driver.press("standby", isTeaching() ? "bt5" : "bt3");
    awaitTurn();
}

void Player::awaitTurn()
{
    driver.await("goal");
    // The opening ends either with the player's turn or with a guide that covers the board and has
    // to be closed first.
    driver.waitUntil([] { return isTurn() || isShown("basic_th_1"); }, "the opening to end");
    if (isShown("basic_th_1"))
        driver.press("basic_th_1", "bt1");
    driver.waitUntil(isTurn, "the player's turn");
}

void Player::makeMove()
{
    // The fixed seed gives the same move for the same board. A board without a move throws here.
    const Swap swap = Bot(Bot::Style::Random, 1).choose(getBoard()).value();
    driver.frames(kSecond);
    driver.swipe(getBoard().getGameItemWorldPosInView(swap.from), getBoard().getGameItemWorldPosInView(swap.to));
    driver.waitUntil(isTurn, "the move to end");
}

bool Player::play(Bot::Style style)
{
    const auto isLost = [] { return isShown("more_5") || isShown("retry"); };
    driver.autoplay(style);
    // The map counts as a win too, because a won level may lead there without the "win" form being
    // seen.
    driver.waitUntil([&] { return isLost() || isShown("win") || isShown("map"); }, "the level's outcome");
    return !isLost();
}

void Player::win()
{
    for (int attempt = 1; !play(); ++attempt) {
        // The twentieth loss throws before another replay, so a level gets at most twenty tries.
        if (attempt == kMostAttempts)
            throw std::runtime_error("the level cannot be won");
        declineAnyOffer();
        replay();
    }
}

void Player::lose()
{
    // Remembered before playing, since a win leaves the level and it has to be chosen on the map
    // again.
    const int level = GameData::getInstance().levelId;
    for (int attempt = 1; play(Bot::Style::Random); ++attempt) {
        if (attempt == kMostAttempts)
            throw std::runtime_error("the level cannot be lost");
        driver.press("win", "bt2");
        driver.await("map");
        chooseLevel(level);
        begin();
        // Forgets what the won attempts recorded, so the caller sees the lost one alone.
        forgetCallsAndReports();
    }
}

void Player::declineAnyOffer()
{
    // The offer is missing once it has been used in a run, and "retry" then comes by itself.
    if (isShown("more_5"))
        driver.press("more_5", "bt1");
    driver.await("retry");
}

void Player::replay()
{
    driver.press("retry", isTeaching() ? "bt4" : "bt3");
    awaitTurn();
}

std::vector<std::string> Player::getSettledPopUps()
{
    driver.frames(2 * kSecond);
    return getPopUpNames();
}

std::vector<std::string> Player::takeCalls()
{
    // Queries depend on how often the game asks, so they are left out: "getX" and "showBanner"
    // give just "showBanner".
    std::erase_if(javaCalls,
                  [](const std::string& call) { return call.starts_with("get") || call.starts_with("has"); });
    return std::exchange(javaCalls, {});
}

void Player::forgetCallsAndReports()
{
    javaCalls.clear();
    reports.take();
}

std::string Player::getMusic() const
{
    // Joins the names of all audible loops. Silence gives an empty string, and two tracks at once
    // give a name that matches neither.
    std::string music;
    for (const auto& [id, sound] : audio.sounds)
        if (sound.loop && !sound.paused && !sound.stopped && sound.volume > 0)
            music += std::filesystem::path(sound.path).stem();
    return music;
}

GameBoardLogic& Player::getBoard()
{
    // The reference is good only while the game form is open.
    return vorn::UIFormGame::find()->getBoardView()->getBoardLogic();
}

void runEarlierSession(const std::string& saveFolder, const std::function<void(Player&)>& session)
{
    // The player is destroyed at the end of the block, before the caller opens the same save. An
    // exception becomes a test failure instead of ending the test.
    EXPECT_NO_THROW({
        Player player(saveFolder);
        session(player);
    }) << "in the earlier session";
}

} // namespace test
