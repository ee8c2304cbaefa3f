#include "board/model/GameBoardLogic.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "host/desktop/QuitDialog.h"
#include "tests/game/Player.h"
#include "tests/game/Process.h"
#include "tests/support/TempFolder.h"
#include "vornCore/component/ui/UIManager.h"

#include <chrono>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;
using engine::Vec2;
using test::Process;

namespace {

/// Small, since the window is drawn without a graphics card. It opens wider than the game's screens, with bars beside
/// the game, and is then turned on end, with bars above and below.
constexpr engine::Size kWindow{427, 240};
constexpr engine::Size kTurnedWindow{240, 427};
constexpr const char* kFindWindow = "search --onlyvisible --name ^Tarnaby$ ";

/// As xdotool's commands, after kFindWindow.
struct Gestures {
    /// In the window as it opens.
    std::string start;
    /// From here on, in the turned window. Closes the guide, and tries again should the level be lost.
    std::string carryOn;
    /// Between all the neighbours of level 1.
    std::vector<std::string> swipes;
    std::string quit;
};

/// To a point of the game's, in a window of that size, through its bars.
std::string moveTo(Vec2 point, engine::Size window = kTurnedWindow)
{
    engine::View view = *engine::Director::getInstance().getView();
    view.setSurfaceSize(window);
    const engine::Rect shown = view.getViewport();
    const Vec2 pixel = shown.origin + view.designToFrame(point) * shown.size.toVec2() / view.getFrameSize().toVec2();
    return engine::format("mousemove --window %%1 %d %d ", int(pixel.x), int(pixel.y));
}

std::string click(Vec2 point, engine::Size window = kTurnedWindow)
{
    return moveTo(point, window) + "click 1 sleep 0.05 ";
}

/// Finds out off screen where things are.
Gestures rehearse()
{
    test::Player player("", kWindow);
    const auto clickOn = [&](const char* form, const char* button, engine::Size window = kTurnedWindow) {
        player.driver.waitUntil([&] { return drive::screen::findTouchable(form, button); }, form);
        player.getSettledPopUps();
        return click(drive::screen::getCenter(*drive::screen::findTouchable(form, button)), window);
    };

    Gestures gestures{.start = clickOn("cover", "bt1", kWindow)};
    player.driver.back();
    const engine::Node& quit = *host::QuitDialog::find()->getQuitButton();
    const Vec2 quitPlace = quit.convertToWorldSpace(quit.getAnchorPointInPoints());
    gestures.quit = moveTo(quitPlace) + "key Escape sleep 0.3 " + click(quitPlace);
    player.driver.back();
    player.passCover();
    gestures.carryOn = clickOn("basic_th_1", "bt1");
    cc::UIManager::getInstance().popUpFormByName("retry");
    gestures.carryOn += clickOn("retry", "bt4");

    const GameBoardLogic& board = player.getBoard();
    for (const IntCoord from : CellRange({0, 0}, {kBoardRows - 1, kBoardCols - 1}))
        for (const IntCoord to : {from + IntCoord{0, 1}, from + IntCoord{1, 0}})
            if (board.isUsed(from) && board.isUsed(to))
                gestures.swipes.push_back(moveTo(board.getGameItemWorldPosInView(from)) + "mousedown 1 " +
                                          moveTo(board.getGameItemWorldPosInView(to)) + "mouseup 1 ");
    return gestures;
}

/// Starts an X server with room for the window either way, and makes it that of the programs started from now on.
std::unique_ptr<Process> startDisplay()
{
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("no pipe");
    auto server = std::make_unique<Process>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-noreset", "-screen", "0",
                                 engine::format("%dx%dx24", int(kWindow.width), int(kWindow.width))});
    close(ends[1]);
    std::string display = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
        display += digit;
    close(ends[0]);

    setenv("DISPLAY", display.c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("ASAN_OPTIONS", "detect_leaks=0", true); // the X and GL libraries leak when they are unloaded
    return server;
}

/// Runs xdotool on the game's window; false when there is none.
bool runOnWindow(const std::string& commands)
{
    std::istringstream words(std::string("xdotool ") + kFindWindow + commands);
    return Process({std::istream_iterator<std::string>(words), {}}).wait() == 0;
}

/// Makes a gesture again and again until it has had its effect, however slow the machine. Until the window is there,
/// and once it has gone, the gesture waits.
bool repeatUntil(const std::function<bool()>& isDone, const std::function<std::string()>& getGesture)
{
    const auto limit = std::chrono::steady_clock::now() + 10min;
    while (!isDone() && std::chrono::steady_clock::now() < limit) {
        if (!runOnWindow(getGesture()))
            std::this_thread::sleep_for(100ms);
    }
    return isDone();
}

/// The taps reach the game through the bars beside it, and through those above and below it once the window is turned.
TEST(Window, ANewPlayerWinsLevelOneWithTheMouseInAWindowOfAnyShapeAndQuits)
{
    const Gestures gestures = rehearse();
    const auto display = startDisplay();
    const test::TempFolder save;
    const test::ReportServer reports;
    Process game({test::buildPath("bin/tarnaby"), "--size",
                  engine::format("%dx%d", int(kWindow.width), int(kWindow.height)), "--save-dir", save.path(),
                  "--report-url", reports.url()});
    const auto hasEnded = [&] { return !game.isRunning(); };
    const auto hasReported = [&](const char* report) { return reports.has(report) || hasEnded(); };

    ASSERT_TRUE(repeatUntil([&] { return hasReported("StartLevelVer 1"); }, [&] { return gestures.start; }));
    ASSERT_TRUE(runOnWindow(
        engine::format("windowsize --sync %%1 %d %d", int(kTurnedWindow.width), int(kTurnedWindow.height))));

    // Swaps that make no match cost nothing, so trying them all in turn wins the level.
    size_t next = 0;
    const auto trySwap = [&] { return gestures.swipes[next++ % gestures.swipes.size()] + gestures.carryOn; };
    ASSERT_TRUE(repeatUntil([&] { return hasReported("LevelSuccessVer 1"); }, trySwap));
    ASSERT_FALSE(hasEnded());

    ASSERT_TRUE(repeatUntil(hasEnded, [&] { return gestures.quit; }));
    EXPECT_EQ(game.wait(), 0);
}

} // namespace
