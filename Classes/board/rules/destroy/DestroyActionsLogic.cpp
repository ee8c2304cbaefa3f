#include "board/rules/RuleEffects.h"
#include "board/rules/RuleTools.h"
#include "board/rules/destroy/DestroyActions.h"
#include "board/rules/mechanics/GameExtandPlayLogic.h"

using enum GameItemActionType;
using Action = GameBoardActionDataSet;

namespace destroyActions {
namespace {

/// A dig block can be hit again from this point of a layer's countdown on.
constexpr int kDigRecoveryCountdown = 14;
/// The `value` or `level` of an action that takes a blocker's last layer.
constexpr int kLastLayer = 1;

bool isBeingDestroyed(const GameItemData& item)
{
    return item.status == GameItemStatusType::Destroying;
}

/// Spares an item that has fallen in because something else emptied the cell first.
void clearDestroyedItem(GameBoardLogic& board, IntCoord at)
{
    if (isBeingDestroyed(board.items[at]))
        clearItem(board, at);
}

/// A blocker that is breaking keeps its cell until its own action ends.
void updateBlocking(GameBoardLogic& board, IntCoord at)
{
    if (!isBeingDestroyed(board.items[at]))
        board.checkItemBlock(at);
}

void recheckCell(GameBoardLogic& board, IntCoord at)
{
    board.addNeedCheckMatchPoint(at);
    board.setNeedCheckFalling();
}

void redrawCell(GameBoardLogic& board, IntCoord at)
{
    board.items[at].needViewUpdate = true;
    board.cells[at].needViewUpdate = true;
}

void removeTakenItem(GameBoardLogic& board, const Action& action)
{
    // A colour bomb that has a colour can be among its own targets; its plan removes it.
    if (action.cellA == action.cellB && board.items[action.cellA].isColorBomb())
        return;
    GameExtandPlayLogic::itemDestroyHandler(board, action.cellA);
    clearDestroyedItem(board, action.cellA);
}

/// The wave of two colour bombs arrives. Specials go without going off.
void defuseAndHit(GameItemData& item)
{
    if (isLeaving(item) || !item.isItemCanBeEliminateByBridBird())
        return;
    item.special = AnimalTypeConfig::None;
    item.addItemStatus(GameItemStatusType::Hit);
}

void removeDigBlock(GameBoardLogic& board, const Action& action)
{
    if (!action.lastLayer)
        return;
    GameExtandPlayLogic::itemDestroyHandler(board, action.cellA);
    clearDestroyedItem(board, action.cellA);
}

void spillHoney(GameBoardLogic& board, IntCoord at)
{
    GameBoardData& cell = board.cells[at];
    if (cell.honeyPuddle != TileConst::None)
        board.tryDoOrderList(at, orders::kHoney);
    cell.honeyPuddle = TileConst::HoneyPuddle;
    cell.needViewUpdate = true;
    clearDestroyedItem(board, at);
}

void finishRafflesiaGrowth(GameBoardLogic& board, const Action& action)
{
    const IntCoord root = action.cellA;
    GameItemData& item = board.items[root];
    if (item.rafflesia.empty())
        return; // an earlier hit's action has harvested it
    board.effects().rafflesiaLevelup(root, TileConst(action.level));
    item.status = GameItemStatusType::Idle;
    if (!item.rafflesia.isRipe())
        return;

    board.effects().rafflesiaGain(root);
    board.blockChanged = true;
    for (const Rafflesia::Type quarter : Rafflesia::kQuarters)
        board.checkRafflesia(root + Rafflesia::offsetOf(quarter), Rafflesia::Type::None);
    board.setNeedCheckFalling();
    board.tryDoOrderList(root, orders::kRafflesia);
}

void runFirstTick(GameBoardLogic& board, const Action& action)
{
    // Only the hit that takes a coin's last level counts it, however many hits are still playing.
    const bool takesCoin = action.is(CoinDec) && action.value == kLastLayer;
    if (takesCoin || action.is(DeletedByMatch) || action.is(HoneyJarDec))
        GameExtandPlayLogic::itemDestroyHandler(board, action.cellA);
    else if (action.is(GreyFurballDestroy))
        recheckCell(board, action.cellA);
}

void runTick(GameBoardLogic& board, Action& action)
{
    if (!std::exchange(action.handled, true))
        runFirstTick(board, action);

    GameItemData& item = board.items[action.cellA];
    if (action.state == ActionState::Update) {
        action.state = ActionState::None;
        item.needViewUpdate = true;
    }
    if ((action.is(DigGroundDec) || action.is(DigJewelDec)) && action.countdown == kDigRecoveryCountdown)
        item.digHittable = true;
    if (action.is(CollectIngredient) && action.countdown == 0)
        action.state = ActionState::Over;
}

void finish(GameBoardLogic& board, const Action& action)
{
    const IntCoord at = action.cellA;
    switch (action.itemKind()) {
    case DeletedByMatch:
    case CollectIngredient:
        return clearDestroyedItem(board, at);
    case DeletedByColorBomb:
        return removeTakenItem(board, action);
    case DeletedByColorColor:
        return defuseAndHit(board.items[at]);
    case LockDec:
        updateBlocking(board, at);
        return recheckCell(board, at);
    case SnowDec:
    case CoinDec:
        if (action.value == kLastLayer)
            clearDestroyedItem(board, at);
        return redrawCell(board, at);
    case VenomDec:
        board.markVenomDestroyedInStep();
        clearDestroyedItem(board, at);
        return redrawCell(board, at);
    case DigGroundDec:
    case DigJewelDec:
        return removeDigBlock(board, action);
    case BlackCuteBallDec:
        if (action.count == 0)
            clearDestroyedItem(board, at);
        return;
    case HoneyPuddleDec:
        board.tryDoOrderList(at, orders::kHoney);
        return;
    case HoneyJarDec:
        return spillHoney(board, at);
    case FenceDec:
        board.blockChanged |= action.level == kLastLayer;
        return;
    case RafflesiaLevelup:
        return finishRafflesiaGrowth(board, action);
    default:
        return;
    }
}

} // namespace

void runLogicAction(GameBoardLogic& board, Action& action)
{
    if (action.tick())
        runTick(board, action);
    if (action.phase == ActionPhase::Done || action.state == ActionState::Over) {
        finish(board, action);
        board.destroyActions.remove(action);
    }
}

} // namespace destroyActions
