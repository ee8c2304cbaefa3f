// How the board comes into view and leaves it.

#include "board_view/GameBoardView.h"

#include "board/model/GameBoardLogic.h"
#include "board_view/board/BoardBorder.h"
#include "board_view/effects/Effects.h"
#include "board_view/item/ItemView.h"
#include "engine/core/Random.h"

namespace {

/// How long the opening takes to spread by one cell.
constexpr float kBeat = 0.12f;

/// The way that the closing crosses the board: the step from a cell to one that closes later.
struct Sweep {
    IntCoord direction;
    float secondsPerStep = kBeat / 2;

    float delayOf(IntCoord cell) const
    {
        const auto steps = [](int sign, int index, int count) { return sign < 0 ? count - index : sign * index; };
        return secondsPerStep *
               float(steps(direction.row, cell.row, kBoardRows) + steps(direction.col, cell.col, kBoardCols));
    }
};

/// Two for boards that are higher than wide, four for any, and two for boards that are wider than high.
constexpr Sweep kSweeps[] = {{{1, 0}}, {{-1, 0}, kBeat * 0.75f}, {{1, 1}}, {{-1, -1}}, {{-1, 1}}, {{1, -1}}, {{0, 1}},
                             {{0, -1}}};
constexpr int kFirstDiagonalSweep = 2;
constexpr int kLastDiagonalSweep = 5;

const Sweep& drawSweep(IntCoord extent)
{
    return kSweeps[engine::randomInt(extent.col < extent.row ? 0 : kFirstDiagonalSweep,
                                     extent.row < extent.col ? int(std::size(kSweeps)) - 1 : kLastDiagonalSweep)];
}

} // namespace

void GameBoardView::showOpening(std::function<void()> then)
{
    const IntCoord first = _border->getFirstCell();
    const auto [rows, cols] = _border->getExtent();
    const engine::Vec2 middle(first.col + (cols - 1) / 2.0, first.row + (rows - 1) / 2.0);
    for (const IntCoord at : _itemViews.positions())
        getItemView(at).showOpening(getDistance({at.col, at.row}, middle) * kBeat);
    effects::runAfter(this, float(std::max(rows, cols)) * kBeat, std::move(then));
}

void GameBoardView::showClosing(std::function<void()> then)
{
    const IntCoord extent = _border->getExtent();
    const Sweep& sweep = drawSweep(extent);
    for (const IntCoord at : _itemViews.positions())
        showItemClosing(at, sweep.delayOf(at));
    effects::runAfter(this, float(std::max(extent.row, extent.col) + 1) * kBeat, std::move(then));
}

void GameBoardView::showItemClosing(IntCoord cell, float delay)
{
    getItemView(cell).showClosing(delay);
    _border->showClosing(cell, delay);
}

void GameBoardView::hideAllItem()
{
    for (const auto& view : _itemViews)
        view->hideItem();
}

void GameBoardView::animalStartTimeScale()
{
    using enum GameItemType;
    for (const IntCoord at :
         _board->findItems([](const GameItemData& item) { return item.isOneOf(Animal, Crystal, AddTime); }))
        getItemView(at).animalStartTimeScale();
}
