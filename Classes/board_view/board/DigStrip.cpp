/*
 * Draws a whole dig field into one tall node and moves that node behind a clipping window. Both
 * ways of scrolling build the strip first: one starts raised at the field's bottom, the other
 * unmoved at its top.
 */
#include "board_view/board/DigStrip.h"

#include "board/model/BoardGeometry.h"
#include "board_view/effects/Effects.h"
#include "board_view/item/ItemView.h"
#include "engine/action/Actions.h"
#include "engine/scene/drawn/ScissorNode.h"

namespace {

constexpr float kSecondsPerRow = 0.3f;

} // namespace

void DigStrip::createDigScrollView(const Grid<GameItemData>& items, const Grid<GameBoardData>& cells, bool skipFirstRow)
{
    removeDigScrollView();
    const int firstRow = skipFirstRow ? 1 : 0;
    // From the centre of the lowest left cell to its outer corner. A skipped first row shortens
    // the window at the top, so this corner stays put.
    const engine::Vec2 bottomLeft = cellCenter({kBoardRows - 1, 0}) - kCellSize / 2.f;
    const engine::Size size(kBoardCols * kCellSize, float((kBoardRows - firstRow) * kCellSize));
    Node* window = engine::ScissorNode::create({bottomLeft, size});
    _content = Node::create();
    window->addChild(_content);
    addChild(window);

    for (const IntCoord at : CellRange({firstRow, 0}, {items.rowCount() - 1, kBoardCols - 1})) {
        ItemView view(*_content, at); // nothing changes in the strip, so only the nodes need to stay
        view.initByBoardData(cells[at]);
        view.initByItemData(items[at]);
    }
    _rowsBelow = items.rowCount() - kBoardRows;
}

void DigStrip::initDigScrollView(const Grid<GameItemData>& items, const Grid<GameBoardData>& cells, bool skipFirstRow)
{
    createDigScrollView(items, cells, skipFirstRow);
    // Raising the content brings the lower rows into the window.
    _content->setPositionY(float(_rowsBelow * kCellSize));
}

void DigStrip::startScrollInitDigView(Completion done)
{
    scrollTo(0, std::move(done));
}

void DigStrip::scrollMoreDigView(const Grid<GameItemData>& items, const Grid<GameBoardData>& cells, Completion done,
                                 bool skipFirstRow)
{
    createDigScrollView(items, cells, skipFirstRow);
    scrollTo(_rowsBelow, std::move(done));
}

void DigStrip::scrollTo(int rows, Completion done)
{
    namespace act = engine::act;
    // Without a strip there is nothing to scroll, but the caller still gets its answer.
    if (!_content)
        return effects::notify(done);
    // Either scroll covers the full difference in rows, so the time depends on `_rowsBelow`: 4
    // extra rows take 1.2 seconds.
    _content->runAction(act::sequence(
        {act::moveTo(float(_rowsBelow) * kSecondsPerRow, {0, rows * kCellSize}), act::call(std::move(done))}));
}

void DigStrip::removeDigScrollView()
{
    removeAllChildren();
    _content.reset();
}
