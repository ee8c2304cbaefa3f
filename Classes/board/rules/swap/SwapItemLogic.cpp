/*
 * Judges a run by exchanging the two contents on the board, looking around both cells and
 * exchanging them back. SwapedItemAndMatch tries a combination of specials first and a run second,
 * and makes the swap for good only with `apply`. The two searches for possible swaps send
 * neighbouring pairs down the same path as trials, once canBeSwaped has allowed them.
 */
#include "board/rules/swap/SwapItemLogic.h"

#include "board/modes/GameMode.h"
#include "board/rules/RuleTools.h"
#include "board/rules/match/MatchItemLogic.h"
#include "board/rules/swap/SpecialMatchLogic.h"

namespace {

void exchangeContents(GameBoardLogic& board, IntCoord first, IntCoord second)
{
    // Only the GameItemContent part changes places; whatever else an item holds stays with its
    // cell.
    std::swap<GameItemContent>(board.items[first], board.items[second]);
}

/// Lists the move if the item that has come to `to` completes a run there.
bool findRun(GameBoardLogic& board, IntCoord from, IntCoord to, std::vector<PossibleMove>& moves)
{
    std::vector<IntCoord> cells;
    if (!MatchItemLogic::checkMatchStep1(board, to, board.items[to].color, false, &cells))
        return false;
    // `from` is where the item lies outside the trial, so the move fits the board as the player
    // sees it: an item going from column 3 to column 4 is listed at column 3, with a step of one
    // column.
    cells.push_back(from);
    moves.push_back({std::move(cells), to - from});
    return true;
}

/// Tries the swaps of `at` with its right and its lower neighbour.
void trySwapsOf(GameBoardLogic& board, IntCoord at, std::vector<PossibleMove>& moves)
{
    // Two sides are enough: the left or upper cell of a pair covers it, so a scan of the board
    // tries each pair once.
    for (const TileSide side : {TileSide::Right, TileSide::Down}) {
        const IntCoord other = at + stepAcross(side);
        if (SwapItemLogic::canBeSwaped(board, at, other) == SwapResult::Allowed)
            SwapItemLogic::SwapedItemAndMatch(board, at, other, false, moves);
    }
}

} // namespace

SwapResult SwapItemLogic::canBeSwaped(const GameBoardLogic& board, IntCoord first, IntCoord second)
{
    const auto canMove = [&](IntCoord at) { return board.isPosValid(at) && board.items[at].canBeSwap(); };
    if (!canMove(first) || !canMove(second))
        return SwapResult::NotAllowed;
    // Cells that are not direct neighbours match no side and end at NotAllowed.
    for (const TileSide side : kTileSides)
        if (first + stepAcross(side) == second)
            return isFenced(board, first, side) ? SwapResult::Fenced : SwapResult::Allowed;
    return SwapResult::NotAllowed;
}

bool SwapItemLogic::SwapedItemAndMatch(GameBoardLogic& board, IntCoord first, IntCoord second, bool apply,
                                       std::vector<PossibleMove>& moves)
{
    if (_trySwapedSpecialItem(board, first, second, apply)) {
        // `second` comes last, so the step is that of the item going from there to `first`.
        moves.push_back({{first, second}, first - second});
        return true;
    }
    if (!trySwapedMatchItem(board, first, second, apply, moves))
        return false;
    // An applied combination of specials has already returned, so only swaps that make a run get
    // here.
    if (apply) {
        board.gameMode->afterSwap(first);
        board.gameMode->afterSwap(second);
    }
    return true;
}

bool SwapItemLogic::trySwapedMatchItem(GameBoardLogic& board, IntCoord first, IntCoord second, bool apply,
                                       std::vector<PossibleMove>& moves)
{
    if (board.items[first].color == board.items[second].color)
        return false;

    MatchItemLogic::cleanSwapHelpMap(board);
    exchangeContents(board, first, second);
    // Both ends are checked even if the first one matches, so a swap that makes two runs lists two
    // moves.
    const bool firstMatches = findRun(board, second, first, moves);
    const bool secondMatches = findRun(board, first, second, moves);
    // Undone before the verdict, so that a trial or a failed swap leaves the contents in place. An
    // applied one is redone by swapItemData, which also flags both views.
    exchangeContents(board, first, second);

    const bool matches = firstMatches || secondMatches;
    if (matches && apply) {
        swapItemData(board, first, second);
        board.addNeedCheckMatchPoint(first);
        board.addNeedCheckMatchPoint(second);
    }
    return matches;
}

std::vector<PossibleMove> SwapItemLogic::calculatePossibleSwap(GameBoardLogic& board)
{
    std::vector<PossibleMove> moves;
    for (const IntCoord at : board.items.positions())
        trySwapsOf(board, at, moves);
    return moves;
}

bool SwapItemLogic::hasPossibleSwap(GameBoardLogic& board, int rows)
{
    std::vector<PossibleMove> moves;
    for (const IntCoord at : board.items.positions()) {
        // Stopping at the row limit relies on positions() going row by row. With `rows` 3, row 2
        // is the last one tried, but its swaps with row 3 still count.
        if (at.row >= rows || !moves.empty())
            break;
        trySwapsOf(board, at, moves);
    }
    return !moves.empty();
}

void SwapItemLogic::swapItemData(GameBoardLogic& board, IntCoord first, IntCoord second)
{
    exchangeContents(board, first, second);
    board.items[first].needViewUpdate = true;
    board.items[second].needViewUpdate = true;
}

bool SwapItemLogic::_trySwapedSpecialItem(GameBoardLogic& board, IntCoord first, IntCoord second, bool apply)
{
    if (!SpecialMatchLogic::canCombine(board.items[first], board.items[second]))
        return false;
    if (apply) {
        // The exchange has to come first, because combine reads the items at their new cells.
        swapItemData(board, first, second);
        SpecialMatchLogic::combine(board, first, second);
    }
    return true;
}
