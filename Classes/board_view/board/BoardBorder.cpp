/*
 * Turns flags of the board's cells into sprites. For the frame and the gold outline, each corner
 * of a cell is compared with the three cells that meet it, and the result picks an image and an
 * offset. paintBorder measures the board and lays tiles, frame and hats, while updateGoldBlock can
 * be run again whenever gold floors change. Each sprite is recorded under the cell it was made
 * for, even if it lies over a neighbour, so that showClosing can fade a cell together with all its
 * pieces.
 */
#include "board_view/board/BoardBorder.h"

#include "board/model/BoardGeometry.h"
#include "board_view/BoardViewHost.h"
#include "board_view/effects/Effects.h"
#include "board_view/item/ItemSpriteType.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/drawn/Sprite.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr int kGroundZ = -1;
constexpr float kClosingSeconds = 0.45f;
/// From an exit's centre to the foot of its hat.
constexpr float kHatDrop = 78;

/// Both outlines are made of pieces a quarter of a cell in size, each decided by the three cells that meet its corner.
/// A corner is the step to the cell diagonally across it.
constexpr IntCoord kCorners[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

struct CornerCells {
    bool vertical; ///< the cell above or below
    bool horizontal;
    bool diagonal;
};

// A cell off the grid counts as lacking the flag, so the board's outer edge and a hole inside it
// are treated alike. `flag` selects the outline: isValid for the frame, hasGoldFloor for the gold.
CornerCells cellsAround(const Grid<GameBoardData>& cells, IntCoord cell, IntCoord corner, bool GameBoardData::*flag)
{
    const auto has = [&](IntCoord step) {
        const GameBoardData* neighbour = cells.find(cell + step);
        return neighbour && neighbour->*flag;
    };
    return {has({corner.row, 0}), has({0, corner.col}), has(corner)};
}

/// From a cell's centre to the middle of its quarter in that corner.
Vec2 quarterOffset(IntCoord corner)
{
    return stepOffset(corner) / 4.f;
}

/// The numbers of one corner's gold pieces.
struct GoldPieces {
    int filled, innerCorner, horizontalEdge, verticalEdge, outerCorner;

    // The diagonal matters only when both direct neighbours are gold. For the corner {-1, -1},
    // gold on the left alone gives 12, gold above alone 11, both without the diagonal 7, and all
    // three 3.
    int choose(CornerCells gold) const
    {
        if (gold.vertical && gold.horizontal)
            return gold.diagonal ? filled : innerCorner;
        return gold.horizontal ? horizontalEdge : gold.vertical ? verticalEdge : outerCorner;
    }
};

/// In the order of kCorners.
constexpr GoldPieces kGoldPieces[] = {{3, 7, 12, 11, 19}, {4, 8, 15, 14, 20}, {5, 9, 13, 17, 21}, {6, 10, 18, 16, 22}};

} // namespace

// Pieces are only added here, never cleared, so a second call on the same object would lay
// everything twice.
void BoardBorder::paintBorder(const Grid<GameBoardData>& cells, BoardViewHost& host)
{
    measure(cells);
    for (const IntCoord at : cells.positions())
        if (cells[at].isValid)
            addPiece(at, (at.row + at.col) % 2 == 0 ? "img/tile_center_02.png" : "img/tile_center.png", {0, 0});

    for (const IntCoord at : cells.positions()) {
        for (const IntCoord corner : kCorners)
            paintFrame(cells, at, corner);
        const GameBoardData* below = cells.find(at + stepAcross(TileSide::Down));
        if (cells[at].isDropExit && !(below && below->isValid))
            addHat(at, host.createRabbitHat());
    }
}

// `first` starts beyond the last cell so that any valid cell lowers it. Valid cells spanning {2,
// 1} to {7, 7} give the extent {6, 7}. Without a valid cell the defaults stay, which cover the
// whole board.
void BoardBorder::measure(const Grid<GameBoardData>& cells)
{
    IntCoord first{kBoardRows, kBoardCols};
    IntCoord last;
    for (const IntCoord at : cells.positions()) {
        if (cells[at].isValid) {
            first = {std::min(first.row, at.row), std::min(first.col, at.col)};
            last = {std::max(last.row, at.row), std::max(last.col, at.col)};
        }
    }
    if (last.isNone())
        return;
    _firstCell = first;
    _extent = last - first + IntCoord{1, 1};
}

void BoardBorder::paintFrame(const Grid<GameBoardData>& cells, IntCoord cell, IntCoord corner)
{
    const CornerCells valid = cellsAround(cells, cell, corner, &GameBoardData::isValid);
    const bool isTop = corner.row < 0;
    const bool isRight = corner.col > 0;
    const Vec2 inside = quarterOffset(corner);
    // In parts of a cell, `inside` is 0.25 from the centre and the cell's edge 0.5, so 0.75 is the
    // middle of the neighbour's nearest quarter.
    const Vec2 outside = 3.f * inside;

    // A hole draws only its inner corners, where both direct neighbours are cells. The straight
    // edges come from the valid cells beside it.
    if (!cells[cell].isValid) {
        if (valid.vertical && valid.horizontal)
            addPiece(cell, isTop ? "img/6.png" : "img/7.png", inside, isRight);
        return;
    }
    if (valid.diagonal)
        return; // a hole beside this corner has an inner corner in it
    if (!valid.vertical)
        addPiece(cell, isTop ? "img/1.png" : "img/3.png", {inside.x, outside.y});
    if (!valid.horizontal)
        addPiece(cell, "img/2.png", {outside.x, inside.y}, isRight);
    // An outer corner takes three pieces: the two edges above and this one, which fills the
    // diagonal gap between them.
    if (!valid.vertical && !valid.horizontal)
        addPiece(cell, isTop ? "img/4.png" : "img/5.png", outside, isRight);
}

void BoardBorder::addPiece(IntCoord cell, const char* frame, Vec2 offset, bool mirrored)
{
    Sprite* piece = Sprite::createWithSpriteFrameName(frame);
    if (!effects::place(_ground, piece, cellCenter(cell) + offset, kGroundZ))
        return;
    piece->setFlippedX(mirrored);
    _borderNodes[cell].emplace_back(piece);
}

void BoardBorder::addHat(IntCoord exit, IngredientHat* hat)
{
    if (!effects::place(_itemLayer, hat, cellCenter(exit) - Vec2(0, kHatDrop), zOrder::kHat))
        return;
    // The anchor at the bottom centre makes the placed point the hat's foot, whatever the height
    // of its picture.
    hat->setAnchorPoint({0.5f, 0});
    hat->runNormalAnimation();
    _borderNodes[exit].emplace_back(hat);
    _hats[exit] = hat;
}

IngredientHat* BoardBorder::getHat(IntCoord exit) const
{
    const auto hat = _hats.find(exit);
    return hat != _hats.end() ? hat->second : nullptr;
}

void BoardBorder::updateGoldBlock(const Grid<GameBoardData>& cells)
{
    // All cells are redone, since a floor that turns gold or stops being gold also changes the
    // pieces of its neighbours.
    for (const IntCoord at : cells.positions()) {
        for (Node* piece : std::exchange(_goldNodes[at], {}))
            piece->removeFromParent();
        if (!cells[at].hasGoldFloor)
            continue;
        for (size_t index = 0; const IntCoord corner : kCorners) {
            const int number =
                kGoldPieces[index++].choose(cellsAround(cells, at, corner, &GameBoardData::hasGoldFloor));
            Sprite* piece = Sprite::createWithSpriteFrameName(engine::format("golds/%d.png", number));
            if (effects::place(_itemLayer, piece, cellCenter(at) + quarterOffset(corner), zOrder::kGoldOutline))
                _goldNodes[at].emplace_back(piece);
        }
    }
}

void BoardBorder::showClosing(IntCoord cell, float delay)
{
    namespace act = engine::act;
    for (const Nodes* nodes : {&_borderNodes[cell], &_goldNodes[cell]}) {
        for (Node* node : *nodes) {
            // Lets the children of a node, such as the parts of a composed hat, fade along with
            // it.
            node->setCascadeOpacityEnabled(true);
            node->runAction(act::sequence({act::delay(delay), act::fadeOut(kClosingSeconds)}));
        }
    }
}
