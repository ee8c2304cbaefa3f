#include "board/modes/DigMoveMode.h"

#include "board/model/GameBoardLogic.h"
#include "board/modes/ButterflyAim.h"

namespace {

template <class Record>
Grid<Record> tallField(Grid<Record> field, Grid<Record>& extra, int start, int count)
{
    for (const IntCoord at : CellRange({start, 0}, {start + count - 1, kBoardCols - 1}))
        extra[at].row = field.rowCount() + at.row - start;
    field.appendRows(extra, start, count);
    return field;
}

} // namespace

void DigMoveMode::initModeSpecial(const LevelConfig&)
{
    board.digTargetsLeft = checkAllJewelCount();
}

void DigMoveMode::onGameInit()
{
    const int extraRows = board.extraItems.rowCount();
    BoardDisplay& display = board.display();
    display.initDigScrollView(getExtraItemMap(0, extraRows), getExtraBoardMap(0, extraRows), false);
    display.hideItemViewLayer();
    board.digScrollOffset = 0;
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
    return ground.empty() ? 0 : kBoardRows - ground.front().row;
}

int DigMoveMode::getNumAvailableDigGroundRow() const
{
    return board.extraItems.rowCount() - board.digScrollOffset;
}
