/*
 * Steers a Player through errands such as sitting out the hint or swapping two chosen pieces. The
 * swaps are picked from the board's own logic but made by a swipe on the screen, so the game takes
 * them as touches. A swapping errand first plays until the board waits for a move, because
 * getBoard() fails when no board is shown, then makes its one swap and hands the rest of the level
 * back to the Player. listErrandTours() pairs the errands with the levels they need.
 */
#include "tests/faults/game/Tours.h"

#include "board/model/GameBoardLogic.h"
#include "board/rules/swap/SwapItemLogic.h"
#include "board_view/GameBoardView.h"
#include "engine/core/Log.h"
#include "screens/game/UIFormGame.h"
#include "tests/faults/game/Campaign.h"
#include "tests/support/ShippedLevels.h"
#include "tools/drive/Screen.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace test {
namespace {

using campaign::require;

/// The board shows its hint after 8.5 seconds without a move.
constexpr int kHintFrames = 9 * 60;

GameBoardLogic& getBoard()
{
    const vorn::UIFormGame* form = vorn::UIFormGame::find();
    require(form && form->getBoardView(), "there is no board");
    return form->getBoardView()->getBoardLogic();
}

/// The first two neighbours on the board that pass the test.
std::optional<Swap> findNeighbours(const std::function<bool(IntCoord, IntCoord)>& fit)
{
    const GameBoardLogic& board = getBoard();
    // Looking only right and down meets each pair once. The bounds check comes before the test,
    // which reads the items of both cells.
    for (const IntCoord at : board.items.positions())
        for (const TileSide side : {TileSide::Right, TileSide::Down})
            if (const IntCoord next = at + stepAcross(side); board.items.contains(next) && fit(at, next))
                return Swap{at, next};
    return {};
}

void swipe(Player& player, const std::optional<Swap>& swap, const std::string& complaint)
{
    require(swap.has_value(), complaint);
    const GameBoardLogic& board = getBoard();
    player.driver.swipe(board.getGameItemWorldPosInView(swap->from), board.getGameItemWorldPosInView(swap->to));
}

/// Sits out the hint, then swaps two animals that make no line.
void dawdle(Player& player)
{
    player.playToMove();
    player.driver.frames(kHintFrames);
    GameBoardLogic& board = getBoard();
    const std::vector<PossibleMove> moves = SwapItemLogic::calculatePossibleSwap(board);
    const auto works = [&](IntCoord a, IntCoord b) {
        return std::ranges::any_of(moves, [&](const PossibleMove& move) {
            // A possible move shifts the last of its cells by its direction. Both orders are
            // compared, since findNeighbours() names the same two cells the other way round when
            // the move goes left or up.
            const IntCoord from = move.cells.back();
            const IntCoord to = from + move.direction;
            return (from == a && to == b) || (from == b && to == a);
        });
    };
    const auto matchesNothing = [&](IntCoord a, IntCoord b) {
        const GameItemData& first = board.items[a];
        const GameItemData& second = board.items[b];
        // Allowed alone says nothing of a line, so the list of working moves has to rule the pair
        // out as well.
        return first.isNormalAnimal() && second.isNormalAnimal() && first.color != second.color &&
               board.canBeSwaped(a, b) == SwapResult::Allowed && !works(a, b);
    };
    swipe(player, findNeighbours(matchesNothing), "every swap makes a line");
    player.playLevel();
}

// The pair has to lie side by side on the opening board, for no move is made before the search.
void swapColourBombs(Player& player)
{
    player.playToMove();
    const GameBoardLogic& board = getBoard();
    const auto areColourBombs = [&](IntCoord a, IntCoord b) {
        return board.items[a].isColorBomb() && board.items[b].isColorBomb();
    };
    swipe(player, findNeighbours(areColourBombs), "no two rainbow balls are side by side");
    player.playLevel();
}

/// Loses, then tries again. The level comes after the teaching ones, when the form offers another try with "bt3".
void loseAndReplay(Player& player)
{
    const auto isReplayOffered = [] { return drive::screen::findTouchable("retry", "bt3") != nullptr; };
    player.playToLevelEnd();
    // The level may have ended in a win, so it is the retry form's button that is waited for, and
    // play goes on until it shows.
    player.playUntil(isReplayOffered, "another try");
    player.driver.press("retry", "bt3");
    player.playToMove();
}

} // namespace

std::string Tour::describe() const
{
    const std::string level = engine::format("level %d", setup.topLevel);
    return errand ? level + ", " + errand : level;
}

// The levels of game/levels are numbered on from the last shipped one.
std::vector<Tour> listErrandTours(const std::string& tourAssets)
{
    // If 100 levels were shipped, the three tours on tourAssets would play 101, 102 and 103. The
    // last two name no play and so get the default, which just plays the level.
    const int last = shippedLevelCount();
    return {{.setup = {.topLevel = 20}, .errand = "waits for the hint, then swaps into no line", .play = dawdle},
            {.setup = {.topLevel = 30, .style = Bot::Style::Random},
             .errand = "loses, then tries again",
             .play = loseAndReplay},
            {.setup = {.topLevel = last + 1, .assetFolder = tourAssets},
             .errand = "a boss, opened by swapping two rainbow balls",
             .play = swapColourBombs},
            {.setup = {.topLevel = last + 2, .assetFolder = tourAssets},
             .errand = "a board without a move, which is shuffled"},
            {.setup = {.topLevel = last + 3, .assetFolder = tourAssets},
             .errand = "eggs and dandelions of the colours that the shipped levels lack"}};
}

} // namespace test
