/*
 * Joins the board and the field's extra rows into one tall grid, shows that grid as the level
 * opens, and later moves the board down it. The extra rows stay in the board object, and
 * `digScrollOffset` tells how many of them have been taken up. A scroll first hands the joined
 * grid to the display; when the picture is done, the top rows are dropped, the rest is renumbered
 * and replaces the board's maps, and the display is built again from them. Butterflies aim at
 * jewels, and the level is won when no dig targets are left.
 */
#include "board/modes/DigMoveMode.h"

#include "board/level/LevelGameData.h"
#include "board/model/GameBoardLogic.h"
#include "board/modes/ButterflyAim.h"
#include "board/rules/destroy/Damage.h"
#include "board/rules/falling/FallingItemLogic.h"

namespace {

/// Rows of ground, counted from the board's bottom, at which the field scrolls: while jewels are left, and after.
constexpr int kLowGround = 2;
constexpr int kLowGroundOnceWon = 3;
/// The rows of ground that a scroll brings back, as far as the field reaches.
constexpr int kGroundAfterScroll = 4;

// `field` is a copy, so the board itself is unchanged, but `extra` is renumbered in place. With a
// 9-row field, start 3 and count 2, the extra rows 3 and 4 get the row numbers 9 and 10. Each call
// numbers its rows afresh, so numbers left by an earlier call do no harm.
template <class Record>
Grid<Record> tallField(Grid<Record> field, Grid<Record>& extra, int start, int count)
{
    for (const IntCoord at : CellRange({start, 0}, {start + count - 1, kBoardCols - 1}))
        extra[at].row = field.rowCount() + at.row - start;
    field.appendRows(extra, start, count);
    return field;
}

/// The rows from `rows` on, renumbered from the top.
template <class Record>
Grid<Record> lowerRows(const Grid<Record>& field, int rows)
{
    Grid<Record> board;
    for (const IntCoord at : board.positions()) {
        // With `rows` 2, the cell at row 0 comes from row 2 of the tall field, so the field must
        // have at least that many rows more than the board.
        board[at] = field[at + IntCoord{rows, 0}];
        board[at].setPosition(at);
    }
    return board;
}

/// The rows that leave at the top may take a flower's upper half, and a flower that is not whole cannot grow: what is
/// left of it goes too.
void removeBrokenFlowers(GameBoardLogic& board)
{
    bool isCut = false;
    for (const IntCoord at : board.items.positions()) {
        const Rafflesia& quarter = board.items[at].rafflesia;
        if (quarter.empty() || !damage::rafflesiaRoot(board, at).isNone())
            continue;
        // The flower's origin is worked out from the quarter that is left and can lie above the
        // board: a quarter in row 0 with a row offset of 1 gives row -1.
        damage::clearRafflesia(board, at - quarter.getOffset());
        isCut = true;
    }
    if (!isCut)
        return;
    board.levelFaults->logOnce(board.levelId, "tileMap",
                               "has a rafflesia that the dig field's move cuts, which is removed");
}

} // namespace

void DigMoveMode::initModeSpecial(const LevelConfig&)
{
    // Only jewels in usable cells of the board count here; those in the extra rows are not in
    // `board.items` yet.
    board.digTargetsLeft = checkAllJewelCount();
}

void DigMoveMode::onGameInit()
{
    const int extraRows = board.extraItems.rowCount();
    BoardDisplay& display = board.display();
    display.initDigScrollView(getExtraItemMap(0, extraRows), getExtraBoardMap(0, extraRows), false);
    display.hideItemViewLayer();
    board.digScrollOffset = 0;
    // The goal is presented only after the opening scroll. Until then the item layer stays hidden
    // behind the scroll view, and `onPlayStarted` swaps the two back.
    display.startScrollInitDigView(engine::guarded(board, [this] { presentGoal(); }));
    board.stopWaitingOperation();
}

void DigMoveMode::onPlayStarted()
{
    board.display().showItemViewLayer();
    board.display().removeDigScrollView();
}

IntCoord DigMoveMode::getButterflyAim() const
{
    const auto isJewel = [this](IntCoord cell) { return board.items[cell].itemType == GameItemType::DigJewel; };
    return ButterflyAim().offerAll(board.items, isJewel).choose();
}

std::vector<GameItemOrderData> DigMoveMode::getTargets() const
{
    return {GameItemOrderData::of(orders::kJewel, board.digTargetsLeft)};
}

bool DigMoveMode::isJewelEnough() const
{
    return board.digTargetsLeft <= 0;
}

int DigMoveMode::checkAllJewelCount() const
{
    return int(std::ranges::count_if(board.items, [](const GameItemData& item) {
        return item.isUsable && item.itemType == GameItemType::DigJewel;
    }));
}

Grid<GameItemData> DigMoveMode::getExtraItemMap(int start, int count)
{
    return tallField(board.items, board.extraItems, start, count);
}

Grid<GameBoardData> DigMoveMode::getExtraBoardMap(int start, int count)
{
    return tallField(board.cells, board.extraCells, start, count);
}

int DigMoveMode::getDigGroundMaxRow() const
{
    const std::vector<IntCoord> ground = board.findItems(
        [](const GameItemData& item) { return item.isOneOf(GameItemType::DigGround, GameItemType::DigJewel); });
    // The first cell found is taken as the top of the ground: on a 9-row board, row 7 gives a
    // height of 2. A board without ground gives 0.
    return ground.empty() ? 0 : kBoardRows - ground.front().row;
}

int DigMoveMode::getNumAvailableDigGroundRow() const
{
    return board.extraItems.rowCount() - board.digScrollOffset;
}

bool DigMoveMode::checkScrollDigGround(Completion done)
{
    const int ground = getDigGroundMaxRow();
    // With ground 2 rows high and 5 rows available, 2 come up; with only 1 available, 1 does. Once
    // the target is reached, ground 3 rows high scrolls too, by 1 row. Nothing left in the field,
    // or ground of 4 rows or more, gives 0 or less and no scroll.
    const int rows = std::min(getNumAvailableDigGroundRow(), kGroundAfterScroll - ground);
    if (ground > (reachTarget() ? kLowGroundOnceWon : kLowGround) || rows <= 0) {
        done();
        return false;
    }

    // Kept aside because `digScrollOffset` moves on before the callback runs, and the callback
    // must join the same rows that the display was given.
    const int start = board.digScrollOffset;
    const Grid<GameItemData> items = getExtraItemMap(start, rows);
    const Grid<GameBoardData> cells = getExtraBoardMap(start, rows);
    // Before the picture starts, which may be over at once.
    board.digScrollOffset += rows;
    board.display().hideItemViewLayer();
    board.display().scrollMoreDigView(items, cells,
                                      engine::guarded(board,
                                                      [this, start, rows, done] {
                                                          // The model changes before `done` is called, so
                                                          // whoever is waiting finds the new rows on the
                                                          // board.
                                                          takeUpRows(start, rows);
                                                          done();
                                                      }),
                                      false);
    return true;
}

void DigMoveMode::takeUpRows(int start, int rows)
{
    // Joined again from the board as it is now, not from the grids given to the display.
    Grid<GameBoardData> cells = lowerRows(getExtraBoardMap(start, rows), rows);
    for (const IntCoord at : cells.positions()) {
        // The producers stay where they are.
        cells[at].isProducer = board.cells[at].isProducer;
        // Read from the old cells, so this must happen before `replaceGameBoardMap`. Without it,
        // the producers would move up with their rows.
        cells[at].producers = board.cells[at].producers;
        board.addNeedCheckMatchPoint(at);
    }
    board.replaceGameItemMap(lowerRows(getExtraItemMap(start, rows), rows));
    board.replaceGameBoardMap(std::move(cells));
    // Works on the new items, and comes before the block checks so that these see the cells
    // without the cut flowers.
    removeBrokenFlowers(board);
    for (const IntCoord at : board.cells.positions())
        board.checkItemBlock(at);
    FallingItemLogic::preUpdateHelpMap(board);
    board.blockChanged = false;

    BoardDisplay& display = board.display();
    // The display reads the board's maps, so it is rebuilt only after they are complete; then the
    // item layer takes the place of the scroll view.
    display.reInitByGameBoardLogic();
    display.showItemViewLayer();
    display.removeDigScrollView();
}
