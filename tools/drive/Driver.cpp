/*
 * Runs the real game without a window and plays it as a user would, through touches and the back
 * key. All progress goes through step(), which launches the game at first use and then advances it
 * by one frame; the gestures, waits and bots are built on it. Clock, generator and dice are set
 * from one seed before the launch, so that a run can be repeated. Waits are limited in frames and
 * throw when the limit is reached.
 */
#include "tools/drive/Driver.h"

#include "board/level/LevelMapManager.h"
#include "board/model/GameBoardLogic.h"
#include "board_view/GameBoardView.h"
#include "engine/backend/OffscreenContext.h"
#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "host/desktop/QuitDialog.h"
#include "screens/GameData.h"
#include "screens/RuntimeConfigManager.h"
#include "screens/game/UIFormGame.h"
#include "tools/drive/Screen.h"
#include "tools/drive/board/TouchBot.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <filesystem>
#include <stdexcept>

using namespace engine;

namespace drive {
namespace {

/// Noon on 1 June 2025. The seed is added, since the game seeds its generators from the clock.
constexpr int64_t kEpoch = 1748779200;
constexpr int kSwipeFrames = 4;
constexpr float kRestingSpeed = 1; ///< units a frame
// Limits autoplay as a whole, where kPatience limits a single wait.
constexpr int kLongestLevelFrames = 20 * Driver::kPatience;
constexpr const char* kGuideForm = "basic_th_1";
constexpr const char* kGuideButton = "bt1";

GameBoardView* findBoardView()
{
    const vorn::UIFormGame* form = vorn::UIFormGame::find();
    return form ? form->getBoardView() : nullptr;
}

View& getView()
{
    return *Director::getInstance().getView();
}

} // namespace

Driver::Driver(const host::Options& options, int seed) : _seed(seed), _game(std::make_unique<host::Game>(options))
{
    // A GL context of the window's size must exist before anything is drawn; without one the
    // constructor throws. The game is created here but not launched, so the clock and the seeds
    // below are in place before its first frame.
    const Size window = options.getWindowSize();
    _context = OffscreenContext::create(int(window.width), int(window.height));
    if (!_context)
        throw std::runtime_error("there is no GL to draw with");
    _game->holdSaveFolder();

    Clock::drive(kEpoch + seed);
    seedRandom(uint32_t(seed));
    _dice.randSeed(seed);
}

Driver::~Driver() = default;

void Driver::step()
{
    // The exchange sets the flag as it reads it, so only the first step launches.
    if (!std::exchange(_launched, true))
        _game->launch();
    // Outstanding callbacks are waited for before the frame, so that the frame they arrive in does
    // not depend on the speed of other threads.
    getJava().waitForCallbacks();
    Director& director = Director::getInstance();
    // An interval of 0 paints nothing; 10 paints when the frame count is 0, 10, 20 and so on. It
    // is tested first, which also avoids a division by zero.
    const bool isPainted = _paintInterval && director.getTotalFrames() % _paintInterval == 0;
    Renderer::getInstance().setFramePainted(isPainted);
    _meter.measure([&] {
        _game->step();
        // Unpainted scenes are still drawn once every _stepsPerDraw frames. The frame count is
        // read again here, after the game's step.
        if (isPainted || director.getTotalFrames() % _stepsPerDraw == 0)
            director.drawScene();
    });
    if (isPainted)
        _context->finish();
}

void Driver::frames(int count)
{
    for (int i = 0; i < count; ++i)
        step();
}

void Driver::waitUntil(const std::function<bool()>& condition, const std::string& what)
{
    // The condition is tested before each step, so one that already holds costs no frame. It gets
    // a last test after kPatience steps, and then the wait throws.
    for (int waited = 0; !condition(); ++waited) {
        if (waited == kPatience)
            throw std::runtime_error("waited " + std::to_string(kPatience) + " frames for " + what);
        step();
    }
}

void Driver::await(const std::string& form)
{
    waitUntil([&] { return screen::isShown(form); }, "the form '" + form + "'");
}

void Driver::touch(TouchPhase phase, Vec2 point)
{
    // Callers give points in design units, which are converted to the frame's here. Each phase is
    // followed by a frame, so the game handles it before the next arrives.
    getView().handleTouch(phase, 0, getView().designToFrame(point));
    step();
}

void Driver::tap(Vec2 point)
{
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void Driver::swipe(Vec2 from, Vec2 to)
{
    touch(TouchPhase::Began, from);
    // Four moves at 1/4, 2/4, 3/4 and all of the way, so that with the touch and the release a
    // swipe takes six frames.
    for (int frame = 1; frame <= kSwipeFrames; ++frame)
        touch(TouchPhase::Moved, glm::mix(from, to, float(frame) / kSwipeFrames));
    touch(TouchPhase::Ended, to);
}

void Driver::back()
{
    for (const bool pressed : {true, false}) {
        EventDispatcher::getInstance().dispatchKey(KeyCode::Back, pressed);
        step();
    }
}

void Driver::press(const std::string& form, const std::string& element)
{
    // A button that moves under the finger, as on a pop-up that is still growing, takes the touch for a drag.
    std::optional<Vec2> center;
    // True once the element has been found in two tests running, with its centre less than
    // kRestingSpeed apart. When it is not found, the centre is cleared, and the comparison starts
    // anew.
    const auto hasSettled = [&] {
        const cc::UIBase* found = screen::findTouchable(form, element);
        const auto previous = std::exchange(center, found ? std::optional(screen::getCenter(*found)) : std::nullopt);
        return center && previous && glm::distance(*center, *previous) < kRestingSpeed;
    };
    frames(1); // what has only just opened has yet to start moving
    waitUntil(hasSettled, "'" + element + "' of '" + form + "' to accept touches");
    // The centre is certain to be set here, since the wait ends only on a test that had one, and
    // otherwise throws.
    tap(*center);
}

void Driver::monkey(int count)
{
    constexpr int kSwipeReach = 160;
    constexpr int kLongestRest = 30;
    constexpr int kBackPercent = 5;
    constexpr int kSwipePercent = 35;

    // Every choice is drawn from the seeded dice, so the same seed gives the same gestures.
    // Adding, dropping or reordering a roll changes everything after it.
    const auto roll = [this](int low, int high) { return _dice.rand(low, high); };
    for (int i = 0; i < count; ++i) {
        frames(roll(1, kLongestRest));
        const Size window = Director::getInstance().getWinSize();
        // Braces evaluate their elements from left to right, which keeps the order of the two
        // rolls fixed; the arguments of a plain call would not.
        const Vec2 point{roll(0, int(window.width) - 1), roll(0, int(window.height) - 1)};
        // Of 1 to 100, up to 5 goes back, 6 to 40 swipes, and 41 to 100 taps.
        const int choice = roll(1, 100);
        if (choice <= kBackPercent)
            back();
        else if (choice <= kBackPercent + kSwipePercent)
            swipe(point, point + Vec2{roll(-kSwipeReach, kSwipeReach), roll(-kSwipeReach, kSwipeReach)});
        else
            tap(point);
        // Follows every gesture, so that a quit dialog it has opened is turned down before the
        // next one.
        declineQuitting();
    }
}

void Driver::declineQuitting()
{
    if (const host::QuitDialog* dialog = host::QuitDialog::find())
        tap(dialog->getStayButton()->convertToWorldSpace(dialog->getStayButton()->getAnchorPointInPoints()));
}

void Driver::start(int level)
{
    // _launched is tested first, so that the scene is not asked for before the game has been
    // launched. The wait itself steps, and so launches it if needed.
    waitUntil([this] { return _launched && screen::getSceneName() != "preload"; }, "the preload");
    if (!LevelMapManager::getInstance()->getMeta(level))
        throw std::runtime_error("there is no level " + std::to_string(level));

    GameData::getInstance().levelId = level;
    GameData::getInstance().prevPropId = 0;
    vorn::RuntimeConfigManager::getInstance().enterToNextScene(vorn::RuntimeConfigManager::GameState::Board, false);
    step();
}

bool Driver::closeGuide()
{
    // The form alone is not enough: its button must accept touches as well, so a guide that is
    // still opening is left for a later call.
    const bool isOffered = screen::isShown(kGuideForm) && screen::findTouchable(kGuideForm, kGuideButton);
    if (isOffered)
        press(kGuideForm, kGuideButton);
    return isOffered;
}

void Driver::awaitMove()
{
    // The test closes guides as it goes, and that takes frames of its own, which do not count
    // towards this wait's limit.
    const auto isPlayersTurn = [this] {
        closeGuide();
        const GameBoardView* view = findBoardView();
        return view && view->isTakingTouches() && screen::getPopUpNames().empty();
    };
    waitUntil(isPlayersTurn, "the board to take touches");
}

void Driver::autoplay(Bot::Style style)
{
    if (!findBoardView())
        throw std::runtime_error("there is no board to play on");

    TouchBot bot(style, _seed);
    for (int frame = 0; frame < kLongestLevelFrames; ++frame) {
        GameBoardView* view = findBoardView();
        // Leaving the board or ending the level finishes the run, but a swipe in progress is
        // completed first, so that no finger is left down.
        if (!view || (view->getBoardLogic().playStatus > GamePlayStatus::Playing && !bot.isSwiping()))
            return;
        // A frame that closed a guide gets no bot action. Pop-ups hold the bot back only between
        // swipes, since one already begun has to be carried through. The bot acts last, and false
        // from it means that no move can be made.
        if (!closeGuide() && (bot.isSwiping() || screen::getPopUpNames().empty()) && !bot.act(*view))
            throw std::runtime_error("the board waits, but has no move");
        step();
    }
    throw std::runtime_error("the level does not end");
}

void Driver::shot(const std::string& file)
{
    Renderer& renderer = Renderer::getInstance();
    // Draws the current scene once more with painting on, without advancing the game, and then
    // turns painting off; step() sets it afresh for each frame.
    renderer.setFramePainted(true);
    Director::getInstance().drawScene();
    renderer.setFramePainted(false);

    const Size size = getView().getSurfaceSize();
    if (!renderer.readFrame(int(size.width), int(size.height)).savePng(std::filesystem::absolute(file)))
        throw std::runtime_error("cannot write " + file);
}

} // namespace drive
