/*
 * Runs guides, the step-by-step lessons laid over the board, within the real game. A test writes
 * its steps as JSON, which the asset compiler turns into the game's binary file; that file is
 * loaded and the guide started by its index. Taps and swipes then go through the driver, and the
 * current step's index shows whether the guide accepted them. The compiled file can be altered
 * before loading, to bring in data the compiler would refuse or write otherwise.
 */
#include "board/model/GameBoardLogic.h"
#include "board_view/GameBoardView.h"
#include "engine/core/Log.h"
#include "platform/progress/UserManager.h"
#include "screens/game/UIFormGame.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingAudioDevice.h"
#include "tests/support/TempFolder.h"
#include "tests/support/game/DrivenGame.h"
#include "tools/assetc/Compilers.h"
#include "tools/assetc/core/Files.h"
#include "tools/board_sim/play/Bot.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/teach/TeachStep.h"

#include <filesystem>
#include <map>

using namespace testing;
using drive::screen::getPopUpNames;
using engine::Vec2;

namespace {

constexpr int kLevel = 2;
// A step ignores touches at first. After this many frames it listens.
constexpr int kDeafFrames = 21;
// A point away from whatever the guides ask the player to touch.
const Vec2 kElsewhere{700, 20};

std::string cells(std::initializer_list<IntCoord> list)
{
    std::string text;
    // Each cell ends with a comma, the last one too: the cells (4, 4) and (4, 5) give [[4, 4],[4,
    // 5],].
    for (const IntCoord cell : list)
        text += engine::format("[%d, %d],", cell.row, cell.col);
    return "[" + text + "]";
}

/// A step with dimming, a hand and a tip.
std::string step(const std::string& type, const std::string& keys, const std::string& tip = "Go on",
                 const std::string& form = "battleui")
{
    // The keys are put in as raw JSON without a comma of their own, and only a swap gets a
    // duration for its hand. The text ends with a comma, so steps can simply be joined.
    return engine::format(
        R"({"type": "%s", "form": "%s", %s, "dim": 170, "hole": {"image": "guides/hole.png"},
            "pointer": {"show": "click:click" %s},
            "tip": {"text": "<font size='32' color='#7c4a1e'>%s</font>", "area": [0, 380, 480, 100], "margin": [50, 45],
                    "bubble": "guides/bubble.png", "skip": "guides/skip.png", "skipAt": [200, -80], "exit": "dimOut"}},)",
        type.c_str(), form.c_str(), keys.c_str(), type == "swap" ? R"(, "seconds": 0.8)" : "", tip.c_str());
}

/// The real game on a real level, with guides that are compiled together with the game's own forms.
struct GameGuides : test::DrivenGame {
    GameGuides()
    {
        driver.await("cover");
        // The guide is compiled from a copy of the assets, since it is written in among them and
        // its steps refer to the game's forms.
        std::filesystem::copy(test::sourcePath("assets"), folder.path("in"), std::filesystem::copy_options::recursive);
        compile(step("tapElement", R"("element": "bt1")"));
        cc::UIManager::getInstance().initUIDataWithFile(folder.path("out/UI/uiform.bin")); // it lists the hand

        UserManager::getInstance().setIsFirstTimeEnterGame(false);
        // The level's own guide counts as seen, so only the guide of the test can run.
        UserManager::getInstance().setIsCompleteTeachMap(kLevel, true);
        driver.start(kLevel);
        awaitMove();
    }

    void compile(const std::string& steps)
    {
        folder.write("in/" + kGuide, R"({"steps": [)" + steps + "]}");
        // This has to outlive the iterator below, which points into it and is passed on as a range
        // of one compiler.
        const auto all = assetc::compilers();
        const auto forms = std::ranges::find(all, std::string_view("forms/*.json"), &assetc::Compiler::pattern);
        const auto resources = assetc::listFiles(test::buildPath("Resources"));
        ASSERT_THAT(assetc::build({forms, 1}, {folder.path("in"), folder.path("out"), "test", resources}).errors,
                    IsEmpty());
    }
    /// A guide's index is its place among the sorted files, whatever the shipped guides are called.
    int guideIndex() const
    {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path("in/guides")))
            files.push_back("guides/" + entry.path().filename().string());
        // A folder is listed in no fixed order, while the index depends on the sorted one.
        std::ranges::sort(files);
        return int(std::ranges::find(files, kGuide) - files.begin());
    }
    void start(const std::string& steps) { start(steps, {}); }
    /// With some of the texts of the compiled steps replaced, as the compiler would not write them.
    void start(const std::string& steps, const std::map<std::string, std::string>& texts)
    {
        compile(steps);
        std::string file = folder.read("out/teachData.bin");
        for (const auto& [from, to] : texts) {
            // An empty result means that the text to replace was not in the file, in which case
            // the test would check nothing.
            file = test::withText(file, from, to);
            ASSERT_FALSE(file.empty()) << from;
        }
        folder.write("out/teachData.bin", file);
        ASSERT_TRUE(cc::TeachDataManager::getInstance().initWithFile(folder.path("out/teachData.bin")));
        guides.runTeachByIndex(guideIndex());
    }

    static vorn::UIFormGame& hud() { return *vorn::UIFormGame::find(); }
    static GameBoardLogic& board() { return hud().getBoardView()->getBoardLogic(); }
    static Vec2 at(IntCoord cell) { return hud().convertIntCoordToPos(cell); }
    static Vec2 pauseButton() { return drive::screen::getCenter(*hud().findElement("bt1")); }
    // The bot finds a swap that is worth making on the board as it stands. With none left, value()
    // throws.
    static Swap findSwap() { return Bot(Bot::Style::Greedy, 1).choose(board()).value(); }
    void awaitMove()
    {
        driver.waitUntil([] { return hud().getBoardView()->isTakingTouches(); }, "the player's turn");
    }
    /// The step's index after the tap.
    int tap(Vec2 point)
    {
        driver.tap(point);
        driver.frames(2);
        // The index is -1 once the guide is over.
        return guides.getCurrentStepIndex();
    }
    void look(const std::string& name)
    {
        // These frames also let the current step begin to listen, so a tap after look() is no
        // longer too early.
        driver.frames(kDeafFrames);
        driver.shot(test::screenshotPath(name + ".png"));
    }

    inline static const std::string kGuide = "guides/0.json";
    test::TempFolder folder;
    cc::TeachManager& guides = cc::TeachManager::getInstance();
};

TEST_F(GameGuides, AGuideLeadsASwap)
{
    EXPECT_FALSE(guides.isRunning());
    const auto [from, to] = findSwap();
    const std::string both = cells({from, to});
    const int moves = board().movesLeft;
    start(step("tapElement", R"("element": "bt1")", "This button pauses the game.") +
          step("tapCells", R"("cells": )" + both, "Look at these two animals, and tap one of them.") +
          step("swap", R"("leastFrames": 15, "cells": )" + both + R"(, "path": )" + both, "Now swap them!"));

    // The tap comes right after the start, and the step stays at 0.
    EXPECT_EQ(tap(pauseButton()), 0) << "too early";
    look("guide-element");
    driver.swipe(at(from), at(to));
    // Ending a swipe on the button is no tap on it, and neither this nor the swipe on the board
    // may move the guide on.
    driver.swipe(kElsewhere, pauseButton());
    EXPECT_EQ(tap(kElsewhere), 0);
    EXPECT_EQ(tap(pauseButton()), 1);
    // The guide keeps the tap for itself, so the button did not open the pause form.
    EXPECT_THAT(getPopUpNames(), IsEmpty());

    look("guide-cells");
    // One hole for each of the two cells.
    EXPECT_EQ(guides.getLayer()->getStencil().getChildrenCount(), 2);
    // This is the cell just beyond the pair: from (4, 4) to (4, 5) it would be (4, 6). Only the
    // cells named in the step count, and either of them will do.
    EXPECT_EQ(tap(at(to + (to - from))), 1);
    EXPECT_EQ(tap(at(to)), 2);

    driver.swipe(at(from), at(to)); // too early
    look("guide-swap");
    // A swipe from the right cell in the opposite direction is refused, and so is a mere tap.
    driver.swipe(at(from), at(from - (to - from)));
    EXPECT_EQ(tap(at(from)), 2);
    EXPECT_EQ(board().movesLeft, moves);
    // The path may be swiped backwards as well, and the swipe makes the real move on the board.
    driver.swipe(at(to), at(from));
    driver.frames(30);
    EXPECT_FALSE(guides.isRunning());
    awaitMove();
    EXPECT_EQ(board().movesLeft, moves - 1);

    // The board has changed since the first swap, so a new one has to be found.
    const Swap next = findSwap();
    driver.swipe(at(next.from), at(next.to));
    driver.frames(30);
    EXPECT_EQ(board().movesLeft, moves - 2) << "the board is the player's again";
    EXPECT_EQ(engine::getMissingAssetCount(), 0);
}

TEST_F(GameGuides, EmptyPiecesOfACellListNameNoCell)
{
    start(step("tapCells", R"("cells": [[3, 3]])") + step("swap", R"("cells": [[4, 5]], "path": [[4, 4], [4, 5]])"),
          {{"3_3", ",3_3,,"}, {"4_4,4_5", "4_4,,4_5,"}});
    driver.frames(kDeafFrames);
    ASSERT_TRUE(guides.isRunning());
    // The commas around 3_3 leave empty pieces in the list, yet there is one hole, for the one
    // real cell.
    EXPECT_EQ(guides.getLayer()->getStencil().getChildrenCount(), 1);
    EXPECT_EQ(tap(at({3, 3})), 1);
    driver.frames(kDeafFrames);
    driver.swipe(at({4, 4}), at({4, 5}));
    driver.frames(2);
    EXPECT_FALSE(guides.isRunning());
}

TEST_F(GameGuides, StepsTapByThemselvesAndFindPopUps)
{
    const std::string automatic = R"(, "passThrough": true, "autoFrame": 30)";
    start(step("tapCells", R"("cells": [[4, 4]])" + automatic) + step("tapElement", R"("element": "bt1")" + automatic) +
          R"({"type": "wait", "frames": 25},)" +
          step("tapElement", R"("element": "bt6", "anywhere": true)", "Tap anywhere", "pause"));
    // The two automatic taps take 30 frames each and the wait takes 25, which makes 85. The last
    // step has then begun, on the pause form that the second tap opened.
    driver.frames(100);
    EXPECT_THAT(getPopUpNames(), ElementsAre("pause"));
    EXPECT_EQ(guides.getCurrentStepIndex(), 3);
    look("guide-pop-up");
    // This step accepts a tap at any point, and it is the last one.
    EXPECT_EQ(tap(kElsewhere), -1);
}

TEST_F(GameGuides, SkippingEndsTheGuideAndIsReportedBeforeTheLastStep)
{
    const std::string swap = step("swap", R"("cells": [[4, 4]], "path": [[4, 4], [4, 5]])");
    const std::string tapCell = step("tapCells", R"("cells": [[4, 4]])");
    for (const std::string& steps : {swap + tapCell, tapCell}) {
        start(steps);
        driver.frames(kDeafFrames);
        // The place of the skip button within the tip, the same as skipAt in step().
        EXPECT_EQ(tap(guides.getLayer()->getChildByTag(cc::TeachStep::kTipTag)->convertToWorldSpace({200, -80})), -1);
        const std::string skipped = engine::format("trackEvent teach_skip_0%d", guideIndex());
        // The calls add up over both rounds. The first skips with a step still to come and is
        // reported; the second skips on the last step and must add nothing, so the count stays 1.
        EXPECT_THAT(javaCalls, Contains(StartsWith(skipped)).Times(1));
    }
}

TEST_F(GameGuides, TheHintStaysAwayOnlyWhileAGuideRuns)
{
    constexpr int kHintFrames = 520;
    const auto& audio = test::RecordingAudioDevice::install();
    start(engine::format(R"({"type": "wait", "frames": %d})", kHintFrames));
    driver.frames(kHintFrames);
    EXPECT_THAT(audio.playedPaths(), Not(Contains(HasSubstr("hint"))));
    // The guide is over by now, and a stretch of the same length without a touch is enough for the
    // hint.
    driver.frames(kHintFrames);
    EXPECT_THAT(audio.playedPaths(), Contains(HasSubstr("hint")));
}

TEST_F(GameGuides, BadDataEndsTheGuideWithALogLine)
{
    // The compiler refuses an element that the form lacks and a cell off the board, so those come into the file after.
    const std::pair<std::string, std::map<std::string, std::string>> cases[] = {
        {step("tapElement", R"("element": "bt1")"), {{"bt1", "nothing"}}},
        {step("tapElement", R"("element": "bt1")"), {{"battleui", "win"}}},
        {step("tapCells", R"("cells": [[4, 4]])", "", "map"), {}},
        {step("tapCells", R"("cells": [])"), {}},
        {step("swap", R"("cells": [[4, 4]], "path": [[4, 4]])"), {}},
        {step("swap", R"("cells": [[8, 0]], "path": [[4, 4], [4, 5]])"), {{"8_0", "9_0"}}},
    };
    // The cases name an element the form lacks, a form that is not open, no cells at all, a path
    // of a single cell, and a cell in row 9.
    for (const auto& [bad, texts] : cases) {
        // Made anew for each case, so that one log line means one from this case.
        const test::LogCapture log;
        // The long wait would keep the guide running if only the bad step were passed over. Being
        // over after one frame shows that the whole guide has ended.
        start(bad + R"({"type": "wait", "frames": 99})", texts);
        driver.frames(1);
        EXPECT_FALSE(guides.isRunning()) << bad;
        EXPECT_EQ(log.count(engine::format("Guide %d ends at step 0", guideIndex())), 1) << bad;
    }
}

} // namespace
