#include "board/level/LevelConfig.h"
#include "board/touch/InteractionController.h"
#include "engine/io/FileUtils.h"
#include "tests/board/support/SoakLevels.h"
#include "tests/board_view/support/ViewedLevel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/stage/Stage.h"
#include "tools/drive/board/DisplayCheck.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace test;
using testing::IsEmpty;

namespace {

/// TARNABY_GAMES=N plays that many games of each level, and every level with each asset missing.
int longFormGames()
{
    const char* games = std::getenv("TARNABY_GAMES");
    return games ? std::atoi(games) : 0;
}

class ViewSoak : public Stage, public testing::WithParamInterface<int> {
protected:
    /// Now and then does what a player does between swaps: watches the hint, or tries a prop or a swipe anywhere.
    void meddle(ViewedLevel& level)
    {
        using enum PropId;
        constexpr PropId kProps[] = {None, Shuffle, ForceSwap, Hammer, Cross, Color};
        if (_dice.rand(0, 3) != 0 || level.board().modeId == GameModeId::Boss) // which offers no props
            return;
        level.board().showEliminateAdvise();
        level.step(_dice.rand(1, 40));
        if (!level.view().isTakingTouches())
            return;

        const IntCoord cell{_dice.rand(0, kBoardRows - 1), _dice.rand(0, kBoardCols - 1)};
        const IntCoord neighbour = cell + stepAcross(kTileSides[_dice.rand(0, 3)]);
        level.view().showUseProp(kProps[_dice.rand(0, int(std::size(kProps)) - 1)]);
        drag(level.pointOf(cell), level.pointOf(neighbour), 1);
        level.view().getInteractionController().onUsePropCancel();
        level.step();
        EXPECT_TRUE(level.runToRest());
    }

private:
    RandomObject _dice;
};

TEST_P(ViewSoak, TheDisplayAgreesWithTheModelToTheEnd)
{
    LogCapture log;
    loadBoardResources();
    const int nodesBefore = engine::Node::getLiveCount();
    for (int seed = 1; seed <= std::max(longFormGames(), 1) && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        ViewedLevel level(soakLevel(GetParam()), seed);
        const auto check = [&] {
            meddle(level);
            if (!HasFailure() && !level.isOver()) {
                EXPECT_THAT(drive::findDisagreements(level.view()), IsEmpty());
            }
        };
        EXPECT_TRUE(level.play((GetParam() + seed) % 2 == 0 ? Bot::Style::Greedy : Bot::Style::Random, check));
        EXPECT_GT(level.board().movesUsed, 0);
        EXPECT_EQ(level.board().expiredHandshakes, 0);

        level.step(4 * 60);
        EXPECT_EQ(drive::countLooseNodes(level.view()), level.hud.hats);
        const int ingredientsLeft = std::max(level.board().ingredientTarget - level.board().ingredientsCollected, 0);
        EXPECT_EQ(level.hud.remainingOf(orders::kIngredient).value_or(level.board().ingredientTarget), ingredientsLeft);
    }
    step(2);
    EXPECT_EQ(engine::Node::getLiveCount(), nodesBefore);
    EXPECT_THAT(log.lines, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Level, ViewSoak, testing::Range(1, kSoakLevelCount + 1), testing::PrintToStringParamName());

/// Lacks every file whose path starts with a text.
class FilesWithout : public engine::FileUtils {
public:
    explicit FilesWithout(std::string start) : _start(std::move(start)) {}

    engine::Bytes getDataFromFile(const std::string& path) override
    {
        return path.starts_with(_start) ? engine::Bytes() : FileUtils::getDataFromFile(path);
    }
    bool isFileExist(const std::string& path) const override
    {
        return !path.starts_with(_start) && FileUtils::isFileExist(path);
    }

private:
    std::string _start;
};

std::vector<std::string> assetsToLack()
{
    std::vector<std::string> paths{"bubbles.plist", "imgs.plist",   "golds.plist", "transfer.png", "pages/board",
                                   "ParticleEx/",   "gamedata.bin", "ANIMATION/",  "EFFECT/"};
    std::error_code unbuilt;
    for (const auto& file : std::filesystem::directory_iterator(buildPath("Resources/EFFECT"), unbuilt)) {
        std::ifstream atlas(file.path());
        const std::string text(std::istreambuf_iterator<char>(atlas), {});
        if (file.path().extension() == ".atlas" && text.find("pages/board.png") != text.npos)
            paths.push_back("EFFECT/" + file.path().stem().string() + ".");
    }
    std::ranges::sort(paths);
    return paths;
}

class WithoutAsset : public Stage, public testing::WithParamInterface<std::string> {};

TEST_P(WithoutAsset, LevelsStillEnd)
{
    LogCapture log;
    engine::FileUtils::setDelegate(std::make_unique<FilesWithout>(GetParam()));
    loadBoardResources();

    // Losing every skeleton gets all the levels; a single asset, a short game of one that has every mechanic.
    const bool isThorough = longFormGames() > 0 || GetParam() == "EFFECT/";
    const int first = isThorough ? 1 : kLastMixedLevel;
    for (int number = first; number <= (isThorough ? kSoakLevelCount : first); ++number) {
        LevelConfig config = soakLevel(number);
        if (longFormGames() == 0)
            config.moveLimit = std::min(config.moveLimit, isThorough ? 6 : 2);
        ViewedLevel level(config);
        EXPECT_TRUE(level.play(Bot::Style::Greedy)) << "level " << number;
        EXPECT_EQ(level.board().expiredHandshakes, 0) << "level " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Lacking, WithoutAsset, testing::ValuesIn(assetsToLack()), [](const auto& info) {
    std::string name = info.param;
    std::ranges::replace_if(
        name, [](char letter) { return !std::isalnum(letter); }, '_');
    return name;
});

} // namespace
