/*
 * Turns the level's order list into the board's orders, which then decide the target, the
 * butterflies' aim and the end of the level. Gold and venom orders have rules of their own: a gold
 * order can get its count from the size of the board, and a venom order that can no longer be
 * filled ends the level one move later.
 */
#include "board/modes/OrderMode.h"

#include "board/level/LevelConfig.h"
#include "board/level/Tools.h"
#include "board/model/GameBoardLogic.h"
#include "board/modes/ButterflyAim.h"

void OrderMode::initModeSpecial(const LevelConfig& config)
{
    // Sets `tileCount`, which the gold order needs further down.
    MoveMode::initModeSpecial(config);
    for (const Order& order : config.orderList) {
        const std::vector<int> key = Tools::splitNumbers(order.k, "_");
        if (key.size() < 2)
            logLevelFault(board.levelId, "orderList", "has a key that is not of the form kind_subkind");
        else
            addToOrderList({GameItemOrderType(key[0]), key[1]}, order.v, true);
    }
    initGoldOrder(config.propertyCount(TileConst::GoldFloor));
}

/// A level with gold floors wants every other cell turned gold, unless it names a count itself.
void OrderMode::initGoldOrder(int goldCells)
{
    if (goldCells > 0 && !getOrder(orders::kGold))
        addToOrderList(orders::kGold, 0, false);
    if (GameItemOrderData* gold = getOrder(orders::kGold)) {
        gold->panelFlag = false;
        // A count of 0 stands for all cells not yet gold: 72 tiles with 20 gold floors want 52
        // more.
        if (gold->count == 0)
            gold->count = tileCount - goldCells;
    }
}

void OrderMode::useMove()
{
    // Taken over before the move counts, so the flag rises only with the first move after the loss
    // was found. The next end check then returns true.
    _endNow = _venomLost;
    MoveMode::useMove();
}

bool OrderMode::reachEndCondition()
{
    // The check that finds the venom order lost lets the level go on for one more move, the last move included.
    if (!_venomLost && targetIsVenom() && !hasOctopus() && !venomTargetReached() && getVenomCount() == 0) {
        // The loss is noted when no venom is left, no octopus has been seen and the order is still
        // open.
        _venomLost = true;
        return false;
    }
    return _endNow || isOutOfMoves() || checkOrderListFinished();
}

void OrderMode::afterFail()
{
    // A lost venom order fails the level outright, since further moves could not fill it; other
    // failures offer a continue.
    if (_venomLost)
        GameMode::afterFail();
    else
        MoveMode::afterFail();
}

IntCoord OrderMode::getButterflyAim() const
{
    ButterflyAim aim;
    for (const GameItemOrderData& order : board.orderList) {
        if (order.remaining() == 0)
            continue;
        aim.offerAll(board.items, [&](IntCoord cell) {
            // The cap keeps goals to what is still wanted: for a single order with 2 left, the
            // first two matching cells at rest become goals, and later matches count as hard or
            // plain.
            return order.key() == orders::animal(board.items[cell].color) && aim.goalCount() < order.remaining();
        });
    }
    return aim.choose();
}

std::vector<GameItemOrderData> OrderMode::getTargets() const
{
    return board.orderList;
}

void OrderMode::addToOrderList(OrderKey key, int count, bool panelFlag)
{
    board.orderList.emplace_back(GameItemOrderData::of(key, count)).panelFlag = panelFlag;
}

GameItemOrderData* OrderMode::getOrder(OrderKey key) const
{
    // The pointer leads into the board's vector, so adding another order can invalidate it.
    const auto found = std::ranges::find(board.orderList, key, &GameItemOrderData::key);
    return found == board.orderList.end() ? nullptr : &*found;
}

bool OrderMode::checkOrderListFinished() const
{
    // An empty list counts as finished.
    return std::ranges::all_of(board.orderList, [](const GameItemOrderData& order) { return order.remaining() == 0; });
}

bool OrderMode::venomTargetReached() const
{
    return std::ranges::any_of(board.orderList, [](const GameItemOrderData& order) {
        return order.key() == orders::kVenom && order.remaining() == 0;
    });
}

int OrderMode::getVenomCount() const
{
    return board.getItemAmountByItemType(GameItemType::Venom);
}

bool OrderMode::hasOctopus()
{
    _octopusSeen = _octopusSeen || board.hasOctopus();
    return _octopusSeen;
}
