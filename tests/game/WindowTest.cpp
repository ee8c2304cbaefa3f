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

using namespace std::chrono_literals;
using engine::Vec2;
using test::Process;

namespace {

/// Small, since the window is drawn without a graphics card, but of the shape that `Player` sees.
constexpr int kWidth = 240;
constexpr int kHeight = 427;

/// As xdotool's commands.
struct Gestures {
    std::string start;
    /// Closes the guide, and tries again should the level be lost.
    std::string carryOn;
    /// Between all the neighbours of level 1.
    std::vector<std::string> swipes;
    std::string quit;
};

std::string moveTo(Vec2 point)
{
    const float scale = kWidth / engine::Director::getInstance().getWinSize().width;
    return engine::format("mousemove %d %d ", int(point.x * scale), kHeight - int(point.y * scale));
}

std::string click(Vec2 point)
{
    return moveTo(point) + "click 1 sleep 0.05 ";
}

/// Finds out off screen where things are.
Gestures rehearse()
{
    test::Player player;
    const auto clickOn = [&](const char* form, const char* button) {
        player.driver.waitUntil([&] { return drive::screen::findTouchable(form, button); }, form);
        player.getSettledPopUps();
        return click(drive::screen::getCenter(*drive::screen::findTouchable(form, button)));
    };

    Gestures gestures{.start = clickOn("cover", "bt1")};
    player.driver.back();
    const engine::Node& quit = *host::QuitDialog::find()->getQuitButton();
    gestures.quit = "key Escape sleep 0.3 " + click(quit.convertToWorldSpace(quit.getAnchorPointInPoints()));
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

/// Starts an X server whose screen the window fills, and makes it that of the programs started from now on.
std::unique_ptr<Process> startDisplay()
{
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("no pipe");
    auto server = std::make_unique<Process>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]),
                                                                     "-noreset", "-screen", "0",
                                                                     engine::format("%dx%dx24", kWidth, kHeight)});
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

/// Makes a gesture again and again until it has had its effect, however slow the machine.
bool repeatUntil(const std::function<bool()>& isDone, const std::function<std::string()>& getGesture)
{
    const auto limit = std::chrono::steady_clock::now() + 10min;
    while (!isDone() && std::chrono::steady_clock::now() < limit) {
        std::istringstream words("xdotool " + getGesture());
        if (Process({std::istream_iterator<std::string>(words), {}}).wait() != 0)
            return false;
    }
    return isDone();
}

TEST(Window, ANewPlayerWinsLevelOneWithTheMouseAndQuits)
{
    const Gestures gestures = rehearse();
    const auto display = startDisplay();
    const test::TempFolder save;
    const test::ReportServer reports;
    Process game({test::buildPath("bin/tarnaby"), "--size", engine::format("%dx%d", kWidth, kHeight), "--save-dir",
                  save.path(), "--report-url", reports.url()});
    const auto hasEnded = [&] { return !game.isRunning(); };
    const auto hasReported = [&](const char* report) { return reports.has(report) || hasEnded(); };

    ASSERT_TRUE(repeatUntil([&] { return hasReported("StartLevelVer 1"); }, [&] { return gestures.start; }));

    // Swaps that make no match cost nothing, so trying them all in turn wins the level.
    size_t next = 0;
    const auto trySwap = [&] { return gestures.swipes[next++ % gestures.swipes.size()] + gestures.carryOn; };
    ASSERT_TRUE(repeatUntil([&] { return hasReported("LevelSuccessVer 1"); }, trySwap));
    ASSERT_FALSE(hasEnded());

    ASSERT_TRUE(repeatUntil(hasEnded, [&] { return gestures.quit; }));
    EXPECT_EQ(game.wait(), 0);
}

} // namespace
