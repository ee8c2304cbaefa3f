// The board's bookkeeping: orders, blockers, and the sides from which cells are hit.

#include "board/model/GameBoardLogic.h"

// Walks through each order that has this key. `finished` is read before the amount is added, so
// the event that completes an order still counts as help: with 1 remaining, `helped` becomes true
// and only then is the order marked finished.
bool GameBoardLogic::tryDoOrderList(IntCoord cell, OrderKey key, int amount, int extra, GameItemStatusType status)
{
    bool helped = false;
    for (GameItemOrderData& order : orderList) {
        if (order.key() != key)
            continue;
        // Collect floors restrict counting only while a HUD is attached; a board without one
        // counts events as in a plain level.
        const bool isRestricted = gameForm && isCollectFloorEnable();
        const bool isShown = !isRestricted || countsOnCollectFloors(cell, status);
        helped = isRestricted ? isShown : helped || !order.finished;
        // A matched item off the floors is dropped entirely. With any other status that does not
        // count on the floors, the amount is still added below, but the HUD is not told.
        if (!isShown && status == GameItemStatusType::Matched)
            continue;

        order.collected += amount;
        order.finished = order.remaining() == 0;
        if (isShown)
            hud().setTargetNumber(key, order.remaining(), getGameItemWorldPosInView(cell), extra);
    }
    return helped;
}

bool GameBoardLogic::checkOrderList(IntCoord cell, OrderKey key, GameItemStatusType status) const
{
    const bool isRestricted = gameForm && isCollectFloorEnable();
    // Where floors restrict, a finished order still answers true, just as in tryDoOrderList.
    return std::ranges::any_of(orderList, [&](const GameItemOrderData& order) {
        return order.key() == key && (isRestricted ? countsOnCollectFloors(cell, status) : !order.finished);
    });
}

/// Where there are collect floors, a plain item that is matched anywhere else goes to waste.
bool GameBoardLogic::countsOnCollectFloors(IntCoord cell, GameItemStatusType status) const
{
    // Reads the item in the cell, so ask while the item is still there. A matched special counts
    // on any cell; a matched plain item needs a floor of its own colour.
    return isCollectFloorCollectEnable(cell) || status == GameItemStatusType::Hit ||
           (status == GameItemStatusType::Matched && items[cell].special != AnimalTypeConfig::None);
}

// Gives the amount the order asks for, not what is left of it, and 0 when the level has no snail
// order.
int GameBoardLogic::getSnailTotalCount() const
{
    const auto order = std::ranges::find(orderList, orders::kSnail, &GameItemOrderData::key);
    return order == orderList.end() ? 0 : order->count;
}

bool GameBoardLogic::checkItemBlock(IntCoord cell)
{
    // The flag gathers changes until updateFallingAndBlockStatus takes it, so a true result may
    // stem from an earlier cell.
    blockChanged |= items[cell].checkBlock();
    cells[cell].isBlocked = items[cell].isBlocked;
    return blockChanged;
}

void GameBoardLogic::checkRafflesia(IntCoord cell, Rafflesia::Type type)
{
    checkItemBlock(cell);
    GameItemData& item = items[cell];
    if (type == Rafflesia::Type::None) {
        item.clearRafflesia();
        item.cleanAnimalLikeData();
        item.checkBlock(); // it may lie face down
        cells[cell].needViewUpdate = true;
    } else {
        // The plant takes the place of whatever the tile named, covers included.
        item.GameItemContent::operator=({.itemType = GameItemType::Rafflesia});
        item.isUsable = true;
        item.isBlocked = true;
        item.rafflesia.setState(TileConst::Rafflesia1);
        item.rafflesia.setType(type);
        cells[cell].isValid = true;
    }
    // checkItemBlock copied the flag before the item was changed, so both branches need it copied
    // again.
    cells[cell].isBlocked = item.isBlocked;
}

void GameBoardLogic::addItemEffectSide(IntCoord cell, TileSide side, bool withNeighbours)
{
    // A locked or face-down item takes no hit and passes none on to its neighbours either.
    if (items[cell].hasLock() || items[cell].isFaceDown)
        return;
    sideEffects.add(cell, side);
    if (withNeighbours)
        hitNeighbours(cell, side);
}

void GameBoardLogic::hitNeighbours(IntCoord cell, TileSide side)
{
    // Each neighbour is hit from the side that faces the cell: a hit towards Right marks the
    // right-hand neighbour on its Left.
    for (const TileSide each : sidesOf(side))
        if (const IntCoord neighbour = cell + stepAcross(each); isPosValid(neighbour))
            sideEffects.add(neighbour, opposite(each));
}

void GameBoardLogic::subItemEffectSide(IntCoord cell, TileSide side, bool clearEffect)
{
    if (!isPosValid(cell) || sideEffects.empty(cell))
        return;
    const auto drain = [&](IntCoord at, TileSide from) {
        if (!isPosValid(at))
            return;
        sideEffects.sub(at, from);
        // The effect mark goes only with the last recorded side, and stays while the cell itself
        // is part of a match.
        if (clearEffect && sideEffects.empty(at) && matchHelpMap[at] == 0)
            effectHelpMap[at] = 0;
    };
    drain(cell, side);
    for (const TileSide each : sidesOf(side))
        drain(cell + stepAcross(each), opposite(each));
}

// Treats every unlocked matched cell as hit from all sides, adding to the sides already recorded.
void GameBoardLogic::countItemEffectSideForSwap()
{
    for (const IntCoord cell : items.positions()) {
        if (matchHelpMap[cell] == 0 || items[cell].hasLock())
            continue;
        sideEffects.add(cell, TileSide::All);
        hitNeighbours(cell, TileSide::All);
    }
}
