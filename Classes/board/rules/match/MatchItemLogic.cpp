/*
 * Finds runs of one colour through the given cells, merges crossing runs into numbered groups, and
 * turns each group into matched items and at most one special. The search only writes numbers to
 * `matchHelpMap` and kinds to `groupKinds`; `_MatchSuccessAndMix` then acts on them, first on the
 * items, then on covers and bombs. All steps share these maps, so they are cleared before the
 * search and again after the groups are applied.
 */
#include "board/rules/match/MatchItemLogic.h"

#include "board/rules/RuleEffects.h"
#include "board/rules/RuleTools.h"
#include "board/rules/bomb/BombItemLogic.h"
#include "board/rules/match/MatchCoverLogic.h"

#include <cstdlib>

using enum AnimalTypeConfig;

namespace {

constexpr int kShortestRun = 3;
constexpr int kLineRun = 4;
constexpr int kColorBombRun = 5;
constexpr int kMixFrames = 12;

/// A straight line of cells of one colour.
struct Run {
    IntCoord first;
    IntCoord last;

    // Both ends count: rows 2 to 4 are 2 steps apart, which gives 3 cells.
    int length() const { return stepsBetween(first, last) + 1; }
    bool isVertical() const { return first.col == last.col; }
    CellRange cells() const { return {first, last}; }
};

bool canJoinRun(const GameItemData& item)
{
    return !item.isColorBomb() && item.canBeCoverByMatch();
}

// The starting cell's own colour is not tested, so a caller can ask about a colour that the cell
// does not have.
IntCoord endOfRun(const GameBoardLogic& board, IntCoord at, IntCoord step, AnimalTypeConfig colour)
{
    while (const GameItemData* next = board.items.find(at + step)) {
        if (next->color != colour || !canJoinRun(*next))
            break;
        at = at + step;
    }
    return at;
}

/// Whether all the run's other cells are in groups already, and in `ownGroup` if `at` has one.
bool isGrouped(const GameBoardLogic& board, Run run, IntCoord at, int ownGroup)
{
    for (const IntCoord cell : run.cells()) {
        const int group = board.matchHelpMap[cell];
        // With `at` in group 1, a run that also holds a cell of group 2 counts as new, so that the
        // two groups get joined.
        if (cell != at && (group <= 0 || (ownGroup > 0 && group != ownGroup)))
            return false;
    }
    return true;
}

/// Outwards from `at`, towards the run's first cell and then towards its last.
std::vector<IntCoord> otherCells(Run run, IntCoord at, IntCoord step)
{
    std::vector<IntCoord> cells;
    for (IntCoord cell = at - step; cell >= run.first; cell = cell - step)
        cells.push_back(cell);
    for (IntCoord cell = at + step; cell <= run.last; cell = cell + step)
        cells.push_back(cell);
    return cells;
}

// The order of the tests ranks the specials: five in a line give a color bomb even across another
// group, and a crossing run of four gives a wrap. Without a crossing, a vertical four gives
// `RowLine` and a horizontal one `ColumnLine`.
AnimalTypeConfig specialOf(Run run, bool crossesGroup)
{
    if (run.length() >= kColorBombRun)
        return ColorBomb;
    if (crossesGroup)
        return Wrap;
    if (run.length() == kLineRun)
        return run.isVertical() ? RowLine : ColumnLine;
    return None;
}

/// Records the run as `newGroup`, or joins it and all the groups that it crosses under the lowest of their numbers.
void checkCombineItem(GameBoardLogic& board, Run run, int newGroup)
{
    std::set<int> crossed;
    for (const IntCoord cell : run.cells())
        if (board.matchHelpMap[cell] != 0)
            crossed.insert(board.matchHelpMap[cell]);

    const int group = crossed.empty() ? newGroup : *crossed.begin();
    AnimalTypeConfig special = specialOf(run, !crossed.empty());
    for (const int other : crossed) {
        // `std::max` compares the enum's values, so their order decides which special a joined
        // group keeps.
        special = std::max(special, board.rules.groupKinds[other]);
        std::ranges::replace(board.matchHelpMap, other, group);
    }
    board.rules.groupKinds[group] = special;
    for (const IntCoord cell : run.cells())
        board.matchHelpMap[cell] = group;
}

IntCoord chooseMergeCell(const GameBoardLogic& board, int group)
{
    const auto inGroup = [&](IntCoord at) { return board.matchHelpMap[at] == group; };
    const auto canTakeSpecial = [&](IntCoord at) {
        return !isSpecial(board.items[at].special) && board.items[at].canBeEliminateByMatch();
    };

    // A swapped cell of this group is preferred, so the special appears where the swap was made;
    // otherwise the cell is drawn from those that can take a special.
    if (board.lastSwap) {
        const auto swapped = std::ranges::find_if(*board.lastSwap, inGroup);
        if (swapped != board.lastSwap->end() && canTakeSpecial(*swapped))
            return *swapped;
    }
    std::vector<IntCoord> cells = MatchItemLogic::cellsOfGroup(board, group);
    std::erase_if(cells, std::not_fn(canTakeSpecial));
    return cells.empty() ? IntCoord{} : cells[std::rand() % cells.size()];
}

void makeSpecial(GameBoardLogic& board, IntCoord at, AnimalTypeConfig special)
{
    GameItemData& item = board.items[at];
    // The order is credited before the change below, which clears the colour for a color bomb.
    board.tryDoOrderList(at, orders::animal(item.color));
    item.typeBeforeMatch = item.itemType;
    item.itemType = GameItemType::Animal;
    item.changeItemType(special == ColorBomb ? None : item.color, special);

    const int group = board.matchHelpMap[at];
    // Negating first keeps this cell out of `cellsOfGroup` just below, so the mix action lists
    // only the group's other cells.
    board.matchHelpMap[at] = -group;
    GameBoardActionDataSet& mix = queueGameAction(board, GameItemActionType::SpecialMix, kMixFrames, at);
    mix.mixKind = special;
    mix.cellsD = MatchItemLogic::cellsOfGroup(board, group);

    board.effects().updateByNewItemData(at);
    item.needViewUpdate = true;
}

} // namespace

bool MatchItemLogic::checkPossibleMatch(GameBoardLogic& board)
{
    if (board.needCheckMatchList.empty())
        return false;
    const bool found = applyRunsThrough(board, board.needCheckMatchList);
    board.cleanNeedCheckMatchList();
    return found;
}

bool MatchItemLogic::applyRunsThrough(GameBoardLogic& board, const std::vector<IntCoord>& cells)
{
    cleanSwapHelpMap(board);
    bool found = false;
    for (const IntCoord at : cells)
        found |= checkMatchStep1(board, at, board.items[at].color, true);
    if (found) {
        _MatchSuccessAndMix(board);
        cleanSwapHelpMap(board);
    }
    return found;
}

void MatchItemLogic::cleanSwapHelpMap(GameBoardLogic& board)
{
    board.matchHelpMap.reset(board.items.rowCount());
    board.rules.groupKinds.clear();
    board.rules.mergeCells.clear();
}

bool MatchItemLogic::checkMatchStep1(GameBoardLogic& board, IntCoord at, AnimalTypeConfig colour, bool apply,
                                     std::vector<IntCoord>* cells)
{
    if (colour == None || !canJoinRun(board.items[at]))
        return false;

    const int ownGroup = board.matchHelpMap[at];
    // Entries of joined groups stay in `groupKinds`, so its size plus one is a number not yet
    // used. Both directions can share it: the runs meet in `at`, so once the first is recorded,
    // the second joins it.
    const int newGroup = int(board.rules.groupKinds.size()) + 1;
    bool found = false;
    for (const IntCoord step : {stepAcross(TileSide::Down), stepAcross(TileSide::Right)}) {
        const Run run{endOfRun(board, at, -step, colour), endOfRun(board, at, step, colour)};
        if (run.length() < kShortestRun || isGrouped(board, run, at, ownGroup))
            continue;
        if (cells && !found)
            *cells = otherCells(run, at, step);
        if (apply)
            checkCombineItem(board, run, newGroup);
        found = true;
    }
    return found;
}

std::vector<IntCoord> MatchItemLogic::cellsOfGroup(const GameBoardLogic& board, int group)
{
    std::vector<IntCoord> cells;
    for (const IntCoord at : board.matchHelpMap.positions())
        if (board.matchHelpMap[at] == group)
            cells.push_back(at);
    return cells;
}

IntCoord MatchItemLogic::calculateSpecialMergePos(GameBoardLogic& board, int group)
{
    // The choice may be random, so it is made once per group and kept: the mix step compares each
    // cell with it, and the tally later scores at it. A new draw on each call could yield two
    // specials or none.
    const auto [entry, isNew] = board.rules.mergeCells.try_emplace(group);
    if (isNew)
        entry->second = chooseMergeCell(board, group);
    return entry->second;
}

void MatchItemLogic::_MatchSuccessAndMix(GameBoardLogic& board)
{
    for (const IntCoord at : board.matchHelpMap.positions()) {
        const int group = board.matchHelpMap[at];
        GameItemData& item = board.items[at];
        // A cell whose item cannot be eliminated gets no status here but stays in its group, so
        // the cover pass still breaks a lock on it.
        if (group <= 0 || !item.canBeEliminateByMatch())
            continue;
        const AnimalTypeConfig special = board.rules.groupKinds[group];
        if (special != None && board.canChangeToSpecialItem(special) && calculateSpecialMergePos(board, group) == at) {
            makeSpecial(board, at, special);
        } else {
            item.addItemStatus(GameItemStatusType::Matched);
            forgetMove(item);
        }
    }
    // The covers come after the loop because they need the negated numbers of the new specials.
    // `lastSwap` is cleared last, as the tallies may still choose merge cells for groups without a
    // special.
    MatchCoverLogic::doEffectByMatchHelpMap(board, MatchCoverLogic::signEffectByMatchHelpMap(board));
    BombItemLogic::BombByMatch(board);
    board.lastSwap.reset();
}
