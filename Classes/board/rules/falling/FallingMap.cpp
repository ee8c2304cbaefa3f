/*
 * Works out which vertical column each open cell belongs to and from where it can be filled, given
 * the blockers, fences, portals and producers. `build` must make the columns before the sources,
 * because the producer check walks along a column. Afterwards the queries only look up the stored
 * results.
 */
#include "board/rules/falling/FallingMap.h"

#include "board/rules/RuleTools.h"

namespace {

constexpr IntCoord kUp = stepAcross(TileSide::Up);
constexpr IntCoord kDown = stepAcross(TileSide::Down);

bool isOpen(const GameBoardLogic& board, IntCoord at)
{
    return board.isUsed(at) && !board.cells[at].isBlocked;
}

// Takes a pointer so that a neighbour beyond the board's edge, for which `find` gives null, simply
// counts as unable to hold an item.
bool canHoldMovingItem(const GameItemData* item)
{
    return item && item->isUsable && !item->isBlocked;
}

/// Neither a fence nor a portal lies between the cell and the one above it.
bool hasOpenCeiling(const GameBoardLogic& board, IntCoord at)
{
    return !isFenced(board, at, TileSide::Up) && !board.cells[at + kUp].hasEnterPortal() &&
           !board.cells[at].hasExitPortal();
}

bool canFallingFromTop(const GameBoardLogic& board, IntCoord at)
{
    // The cell above is checked first, because `hasOpenCeiling` reads its record.
    return isOpen(board, at + kUp) && hasOpenCeiling(board, at);
}

/// The item's way leads down into the neighbour on that side, and from there across.
bool canFallingFromSide(const GameBoardLogic& board, IntCoord at, TileSide side)
{
    const IntCoord neighbour = at + stepAcross(side);
    return canHoldMovingItem(board.items.find(neighbour + kUp)) && hasOpenCeiling(board, neighbour) &&
           !isFenced(board, at, side);
}

bool isPosStartOfColumn(const GameBoardLogic& board, IntCoord at)
{
    return isOpen(board, at) && !canFallingFromTop(board, at);
}

int getColumnLength(const GameBoardLogic& board, IntCoord top)
{
    // `end` stops one cell past the column. With the top in row 2, rows 3 and 4 open and row 5
    // blocked, it stops at 5 and the length is 3.
    IntCoord end = top + kDown;
    while (isOpen(board, end) && hasOpenCeiling(board, end))
        end = end + kDown;
    return end.row - top.row;
}

bool isFedByPortal(const GameBoardLogic& board, IntCoord at)
{
    const GameBoardData& cell = board.cells[at];
    return cell.hasExitPortal() && !board.cells[cell.portalEntrance].isBlocked;
}

} // namespace

void FallingMap::build(const GameBoardLogic& board)
{
    buildFallingColumns(board);
    for (const IntCoord at : _sources.positions())
        _sources[at] = getPosFallingSourceType(board, at);
}

const FallingColumn* FallingMap::getFallingColumnByPos(IntCoord at) const
{
    const auto* column = _columns.find(at);
    return column && *column ? &**column : nullptr;
}

void FallingMap::buildFallingColumns(const GameBoardLogic& board)
{
    // Blocked cells are not written below, so without the reset they would keep their column from
    // the previous build.
    _columns.reset();
    for (const IntCoord top : _columns.positions()) {
        if (!isPosStartOfColumn(board, top))
            continue;
        const FallingColumn column{top.row, top.col, getColumnLength(board, top)};
        // Every cell stores the whole column, so a lookup from any of its cells finds the top and
        // bottom directly.
        for (const IntCoord at : column.cells())
            _columns[at] = column;
    }
}

FallSources FallingMap::getPosFallingSourceType(const GameBoardLogic& board, IntCoord at) const
{
    if (!canHoldMovingItem(&board.items[at]))
        return {};
    // A working producer rules out the other two straight sources. Those exclude each other as
    // well, since a portal exit closes the cell's ceiling.
    const bool producer = isFedByProducer(board, at);
    return {.above = !producer && canFallingFromTop(board, at),
            .portal = !producer && isFedByPortal(board, at),
            .producer = producer,
            .upperLeft = canFallingFromSide(board, at, TileSide::Left),
            .upperRight = canFallingFromSide(board, at, TileSide::Right)};
}

/// A producer lower down in a column works only if nothing feeds the column above it.
bool FallingMap::isFedByProducer(const GameBoardLogic& board, IntCoord at) const
{
    const FallingColumn* column = getFallingColumnByPos(at);
    if (!column || !board.cells[at].isProducer)
        return false;
    // With producers in rows 0 and 4 of one column that starts at row 0, only the upper one works.
    // A portal whose entrance is blocked does not count as a feed.
    for (IntCoord above = column->top(); above != at; above = above + kDown)
        if (board.cells[above].isProducer || isFedByPortal(board, above))
            return false;
    return true;
}
