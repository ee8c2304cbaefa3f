// Questions about the board.

#include "board/model/GameBoardLogic.h"

#include "board/model/BoardGeometry.h"
#include "board/modes/GameMode.h"
#include "board/rules/falling/ProductItemLogic.h"

#include <cstdlib>

namespace {

// The answer outlives later changes to the grid. A first call made before the level is laid out
// would store false, and later calls would go on returning it.
template <class Record, class Predicate>
bool anyOnce(std::optional<bool>& answer, const Grid<Record>& grid, Predicate test)
{
    if (!answer)
        answer = std::ranges::any_of(grid, test);
    return *answer;
}

// The member pointer is captured by value, so the returned test stays usable after this function
// ends.
auto hasFloor(TileConst GameBoardData::*floor)
{
    return [floor](const GameBoardData& cell) { return cell.*floor != TileConst::None; };
}

} // namespace

int GameBoardLogic::getItemAmountByItemType(GameItemType type) const
{
    return int(std::ranges::count(items, type, &GameItemData::itemType));
}

std::vector<IntCoord> GameBoardLogic::getForbiddenOctopus() const
{
    return findItems(
        [](const GameItemData& item) { return item.itemType == GameItemType::Octopus && item.octopusForbidLevel > 0; });
}

std::vector<IntCoord> GameBoardLogic::getPosListOfColor(AnimalTypeConfig color) const
{
    // Without this, asking for None could return colourless items.
    if (color <= AnimalTypeConfig::None)
        return {};
    return findItems(
        [color](const GameItemData& item) { return item.color == color && item.canBeCoverByBirdAnimal(); });
}

// Gathers the colours in a set, so how often a colour occurs does not matter: with twenty red
// items and one blue, either is about equally likely.
AnimalTypeConfig GameBoardLogic::getBirdEliminateColor() const
{
    std::set<AnimalTypeConfig> colors;
    for (const GameItemData& item : items) {
        const bool isUnmarked = item.bombSource.isNone() || item.bombSource == IntCoord{0, 0};
        if (item.isColorful() && item.dandelion.empty() && isUnmarked && isColor(item.color))
            colors.insert(item.color);
    }
    // The empty case must be caught first, since the remainder by a size of zero is undefined. The
    // draw uses std::rand and leaves the board's seeded generator untouched.
    return colors.empty() ? AnimalTypeConfig::None : *std::next(colors.begin(), std::rand() % std::ssize(colors));
}

// Needs a filled colorList; an empty one would give an upper bound of -1. Each draw advances the
// board's seeded generator, and so affects the draws that follow.
AnimalTypeConfig GameBoardLogic::randomColor()
{
    return colorList[random->rand(0, int(colorList.size()) - 1)];
}

std::optional<GameItemData> GameBoardLogic::randomANewItemFallingData(IntCoord cell)
{
    std::optional<GameItemData> item = ProductItemLogic::product(*this, cell);
    // The new item is only returned, not placed in the grid, so its ingredient kind has to be
    // settled here.
    if (item)
        item->chooseIngredientKind();
    return item;
}

// Looks only at the surrounding cells, so the cell itself may be empty or hold something else.
bool GameBoardLogic::checkMatchQuick(IntCoord cell, AnimalTypeConfig color) const
{
    const auto matches = [&](IntCoord at) {
        const GameItemData* item = items.find(at);
        // Cells off the board and items that cannot be matched read as None, so pass a real
        // colour: None would match them.
        return (item && item->canBeCoverByMatch() ? item->color : AnimalTypeConfig::None) == color;
    };
    return std::ranges::any_of(kTileSides, [&](TileSide side) {
        const IntCoord step = stepAcross(side);
        // For a cell in column 4, the step to the right accepts columns 5 and 6, or 5 and 3; the
        // step to the left accepts 3 and 2, or 3 and 5. Together the steps cover the cell as
        // either end or the middle of a line, in both directions.
        return matches(cell + step) && (matches(cell + step * 2) || matches(cell - step));
    });
}

engine::Vec2 GameBoardLogic::getGameItemWorldPosInView(IntCoord cell) const
{
    return display().boardToWorld(cellCenter(cell));
}

bool GameBoardLogic::areaDevidedByRope(int firstCol, int firstRow, int endCol, int endRow) const
{
    return std::ranges::any_of(cells, [&](const GameBoardData& cell) {
        // The area is half open: firstCol 2 and endCol 4 cover columns 2 and 3. A fence on the
        // right of column 3 still counts, although it lies on the area's edge.
        const bool isInside = cell.row >= firstRow && cell.row < endRow && cell.col >= firstCol && cell.col < endCol;
        return isInside && (cell.fence.hasSide(TileSide::Down) || cell.fence.hasSide(TileSide::Right));
    });
}

IntCoord GameBoardLogic::getButterflyAim() const
{
    return gameMode->getButterflyAim();
}

int GameBoardLogic::getLightUpCount() const
{
    int layers = 0;
    // Cells outside the level's shape add nothing, even if they carry a light-up level.
    for (const GameBoardData& cell : cells)
        layers += cell.isValid ? cell.lightUpLevel : 0;
    return layers;
}

bool GameBoardLogic::isCollectFloorEnable() const
{
    return anyOnce(_collectFloorPresent, cells, hasFloor(&GameBoardData::collectFloor));
}

// Worked out afresh on each call, because the answer changes as items move, while the presence of
// floors is remembered.
bool GameBoardLogic::isCollectFloorCollectEnable() const
{
    return std::ranges::any_of(
        cells, [this](const GameBoardData& cell) { return isCollectFloorCollectEnable(cell.position()); });
}

bool GameBoardLogic::isCollectFloorCollectEnable(IntCoord cell) const
{
    const GameItemData& item = items[cell];
    // The isColor test keeps two values that are not colours from passing as a match. An item that
    // is still entering the board does not count yet.
    return isColor(item.color) && item.color == cells[cell].collectColor() && !item.isEntering;
}

bool GameBoardLogic::isConveyorFloorEnable() const
{
    return anyOnce(_conveyorPresent, cells, hasFloor(&GameBoardData::conveyor));
}

bool GameBoardLogic::isFlipFloorEnable() const
{
    return anyOnce(_flipFloorPresent, cells, hasFloor(&GameBoardData::flipSide));
}

// Remembers the first answer, so it stays true after the last dandelion has gone. Use
// isDandelionFlyEnable for the present state of the board.
bool GameBoardLogic::isDandelionEnable() const
{
    return anyOnce(_dandelionPresent, items, [](const GameItemData& item) { return !item.dandelion.empty(); });
}

bool GameBoardLogic::isDandelionFlyEnable() const
{
    return std::ranges::any_of(
        items, [](const GameItemData& item) { return !item.dandelion.empty() && item.dandelion.isRipe(); });
}

// Like the dandelion answer, this is fixed by the items present at the first call.
bool GameBoardLogic::isRoostEnable() const
{
    return anyOnce(_roostPresent, items, [](const GameItemData& item) { return item.itemType == GameItemType::Roost; });
}

bool GameBoardLogic::isRoostFlyEnable() const
{
    return std::ranges::any_of(items, canRoostFly);
}
