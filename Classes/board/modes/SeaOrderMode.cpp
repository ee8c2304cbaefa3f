/*
 * Places sea animals from the level's map on top of the order mode's set-up, and makes finding
 * them the only order. Butterflies aim at the light-up floors rather than at the order.
 */
#include "board/modes/SeaOrderMode.h"

#include "board/level/LevelConfig.h"
#include "board/model/GameBoardLogic.h"
#include "board/modes/ButterflyAim.h"

namespace {

/// From the top left cell to the bottom right one, for the shapes 1 to 5.
constexpr IntCoord kShapeSpans[] = {{1, 0}, {0, 1}, {2, 1}, {1, 2}, {2, 2}};

} // namespace

void SeaOrderMode::initModeSpecial(const LevelConfig& config)
{
    OrderMode::initModeSpecial(config);
    initLightUpFloors(config);
    buildSeaAnimalMap(config);
}

IntCoord SeaOrderMode::getButterflyAim() const
{
    return ButterflyAim::atLightUpFloors(board);
}

void SeaOrderMode::buildSeaAnimalMap(const LevelConfig& config)
{
    seaAnimals.clear();
    const IntRows& map = config.seaAnimalMap;
    for (int row = 0; row < std::ssize(map); ++row)
        for (int col = 0; col < std::ssize(map[row]); ++col)
            addSeaAnimal({row, col}, map[row][col]);

    // The orders made by the base set-up are dropped. The new count is taken after the loop, so
    // animals that were refused are not asked for.
    board.orderList.clear();
    addToOrderList(orders::kSeaAnimal, int(seaAnimals.size()), true);
}

void SeaOrderMode::addSeaAnimal(IntCoord topLeft, int type)
{
    if (type < 1 || type > std::ssize(kShapeSpans))
        return;
    // Type 3 at row 4, column 5 spans {2, 1} and ends at row 6, column 6, covering 3 rows and 2
    // columns.
    const IntCoord bottomRight = topLeft + kShapeSpans[type - 1];
    if (!board.isPosValid(bottomRight))
        return logLevelFault(board.levelId, "seaAnimalMap", "has an animal that reaches off the board");
    seaAnimals.push_back({topLeft.row, topLeft.col, bottomRight.row, bottomRight.col, type});
    board.cells[topLeft].initSeaAnimal(type);
}

bool SeaOrderMode::hasGridOccupied(int col, int row, const std::vector<SeaAnimal>& animals)
{
    // Takes the column before the row, and both edges of an animal belong to it.
    return std::ranges::any_of(animals, [&](const SeaAnimal& animal) {
        return col >= animal.left && col <= animal.right && row >= animal.top && row <= animal.bottom;
    });
}
