/*
 * Places some ingredients at the start, collects each one that reaches an exit, and wins the level
 * when enough are collected. The base class's hooks for swapped and resting cells both lead to
 * `tryCollectIngredient`, which alone raises the collected count. For the butterflies, the paths
 * below all ingredients are traced, and resting items on them become the goals.
 */
#include "board/modes/DropDownMode.h"

#include "board/level/LevelConfig.h"
#include "board/model/GameBoardLogic.h"
#include "board/modes/ButterflyAim.h"
#include "board/rules/falling/ProductItemLogic.h"

#include <cstdlib>

namespace {

constexpr int kPlacementDraws = 300;
constexpr int kIngredientPoints = 1000;
constexpr int kCollectFrames = 18;

} // namespace

void DropDownMode::initModeSpecial(const LevelConfig& config)
{
    board.ingredientTarget = config.ingredients;
    // The guard matters: with no producers, the draw below would range over 0 and -1 and index an
    // empty list.
    if (!board.ingredientProducers.empty())
        placeIngredients(config.numIngredientsOnScreen);
}

void DropDownMode::placeIngredients(int wanted)
{
    const std::vector<IntCoord>& producers = board.ingredientProducers;
    int present = board.getIngredientsOnScreen();
    // Draws may hit the same producer again, or one without a normal animal, and then place
    // nothing. The limit ends the loop when there are too few suitable cells.
    for (int draw = 0; draw < kPlacementDraws && present < wanted; ++draw) {
        GameItemData& item = board.items[producers[board.random->rand(0, int(producers.size()) - 1)]];
        if (!item.isNormalAnimal())
            continue;
        item.itemType = GameItemType::Ingredient;
        item.color = AnimalTypeConfig::None;
        // The kind is drawn from `std::rand`, so it does not advance the board's seeded sequence
        // as the choice of cell does.
        item.ingredientKind = std::rand() % 2 == 1 ? 1 : 2;
        ++present;
    }
}

bool DropDownMode::reachTarget() const
{
    return board.ingredientsCollected >= board.ingredientTarget;
}

bool DropDownMode::tryCollectIngredient(IntCoord cell)
{
    GameItemData& item = board.items[cell];
    if (!board.cells[cell].isDropExit || item.itemType != GameItemType::Ingredient)
        return false;
    item.addItemStatus(GameItemStatusType::Destroying);
    board.addScoreAction(kIngredientPoints, cell);
    board.addDestroyAction(GameBoardActionDataSet::create(GameItemActionType::CollectIngredient, kCollectFrames, cell))
        .state = ActionState::Pass;
    ProductItemLogic::shoundCome(board, GameItemType::Ingredient);
    ProductItemLogic::resetStep(board, GameItemType::Ingredient);
    ++board.ingredientsCollected;
    return true;
}

void DropDownMode::findRoad(IntCoord cell, std::vector<IntCoord>& road) const
{
    // Stopping at a cell already on the road ends portal loops, and also paths that join one
    // traced earlier, whose remainder is already listed.
    while (board.isPosValid(cell) && std::ranges::count(road, cell) == 0) {
        road.push_back(cell);
        const GameBoardData& passed = board.cells[cell];
        if (passed.isDropExit)
            return;
        // A portal's entrance continues at its exit; any other cell continues at the one below.
        cell = passed.hasEnterPortal() ? passed.portalExit : cell + stepAcross(TileSide::Down);
    }
}

IntCoord DropDownMode::getButterflyAim() const
{
    std::vector<IntCoord> roads;
    for (const IntCoord cell : board.items.positions())
        if (board.items[cell].itemType == GameItemType::Ingredient)
            findRoad(cell + stepAcross(TileSide::Down), roads);

    ButterflyAim aim;
    for (const IntCoord cell : board.items.positions()) {
        const bool isOnRoad = std::ranges::count(roads, cell) > 0;
        // A moving item on a road is left out altogether; if offered, it would land among the hard
        // or plain cells.
        if (!isOnRoad || board.items[cell].isAtRest())
            aim.offer(cell, board.items[cell], isOnRoad);
    }
    return aim.choose();
}

std::vector<GameItemOrderData> DropDownMode::getTargets() const
{
    return {GameItemOrderData::of(orders::kIngredient, board.ingredientTarget)};
}
