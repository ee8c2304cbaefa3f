#include "board/action/KindStep.h"
#include "board/rules/RuleEffects.h"
#include "board/rules/RuleTools.h"
#include "board/rules/destroy/Damage.h"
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

/// True once.
bool isFirstTick(Action& action)
{
    return !std::exchange(action.handled, true);
}

bool isLastTick(const Action& action)
{
    return action.phase == ActionPhase::Done || action.state == ActionState::Over;
}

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

// The logic side of each kind. It runs in every frame from the action's start to its last tick.

void runGameItemDeletedByMatch(GameBoardLogic& board, Action& action)
{
    if (isFirstTick(action))
        GameExtandPlayLogic::itemDestroyHandler(board, action.cellA);
    if (isLastTick(action))
        clearDestroyedItem(board, action.cellA);
}

void runGameItemSpecialBombColorAction_ItemDeleted(GameBoardLogic& board, Action& action)
{
    if (!isLastTick(action) || action.isOwnBomb)
        return;
    GameExtandPlayLogic::itemDestroyHandler(board, action.cellA);
    clearDestroyedItem(board, action.cellA);
}

/// The wave of two colour bombs arrives. Specials go without going off.
void runGameItemSpecialBombColorColorAction_ItemDeleted(GameBoardLogic& board, Action& action)
{
    GameItemData& item = board.items[action.cellA];
    if (!isLastTick(action) || isLeaving(item) || !item.isItemCanBeEliminateByBridBird())
        return;
    item.special = AnimalTypeConfig::None;
    item.addItemStatus(GameItemStatusType::Hit);
}

void runGameItemSpecialLockDec(GameBoardLogic& board, Action& action)
{
    if (!isLastTick(action))
        return;
    // A blocker that is breaking keeps its cell until its own action ends.
    if (!isBeingDestroyed(board.items[action.cellA]))
        board.checkItemBlock(action.cellA);
    recheckCell(board, action.cellA);
}

void runGameItemSpecialSnowDec(GameBoardLogic& board, Action& action)
{
    if (action.state == ActionState::Update) {
        action.state = ActionState::None;
        board.items[action.cellA].needViewUpdate = true;
    }
    if (!isLastTick(action))
        return;
    if (action.value == kLastLayer)
        clearDestroyedItem(board, action.cellA);
    redrawCell(board, action.cellA);
}

/// A coin loses its levels as snow does. Only the hit that takes the last counts it, however many are still playing.
void runGameItemCoinDeleted(GameBoardLogic& board, Action& action)
{
    if (isFirstTick(action) && action.value == kLastLayer)
        GameExtandPlayLogic::itemDestroyHandler(board, action.cellA);
    runGameItemSpecialSnowDec(board, action);
}

void runGameItemSpecialVenomDec(GameBoardLogic& board, Action& action)
{
    if (!isLastTick(action))
        return;
    board.markVenomDestroyedInStep();
    clearDestroyedItem(board, action.cellA);
    redrawCell(board, action.cellA);
}

void runningGameItem_CollectIngredient(GameBoardLogic& board, Action& action)
{
    if (action.countdown > 0)
        return;
    action.state = ActionState::Over;
    clearDestroyedItem(board, action.cellA);
}

void runGameItemSpecialGreyFurballDestroy(GameBoardLogic& board, Action& action)
{
    if (isFirstTick(action))
        recheckCell(board, action.cellA);
}

void runGameItemDigGroundDecLogic(GameBoardLogic& board, Action& action)
{
    if (action.countdown == kDigRecoveryCountdown)
        board.items[action.cellA].digHittable = true;
    if (isLastTick(action) && action.lastLayer)
        clearDestroyedItem(board, action.cellA);
}

void runGameItemDigJewelDecLogic(GameBoardLogic& board, Action& action)
{
    if (isLastTick(action) && action.lastLayer)
        GameExtandPlayLogic::itemDestroyHandler(board, action.cellA);
    runGameItemDigGroundDecLogic(board, action);
}

void runGameItemBlackCuteBallDec(GameBoardLogic& board, Action& action)
{
    if (isLastTick(action) && action.count == 0)
        clearDestroyedItem(board, action.cellA);
}

void runGameItemHoneyPuddleDec(GameBoardLogic& board, Action& action)
{
    if (isLastTick(action))
        board.tryDoOrderList(action.cellA, orders::kHoney);
}

void runGameItemHoneyJarDec(GameBoardLogic& board, Action& action)
{
    if (isLastTick(action)) {
        GameBoardData& cell = board.cells[action.cellA];
        if (std::exchange(cell.honeyPuddle, TileConst::HoneyPuddle) != TileConst::None)
            board.tryDoOrderList(action.cellA, orders::kHoney);
        cell.needViewUpdate = true;
    }
    runGameItemDeletedByMatch(board, action);
}

void runGameItemFenceDec(GameBoardLogic& board, Action& action)
{
    board.blockChanged |= isLastTick(action) && action.level == kLastLayer;
}

void harvestRafflesia(GameBoardLogic& board, IntCoord root)
{
    board.effects().rafflesiaGain(root);
    board.blockChanged = true;
    damage::clearRafflesia(board, root);
    board.tryDoOrderList(root, orders::kRafflesia);
}

void runGameItemRafflesiaLevelup(GameBoardLogic& board, Action& action)
{
    // An earlier hit's action may have harvested it.
    if (!isLastTick(action) || damage::rafflesiaRoot(board, action.cellA) != action.cellA)
        return;
    GameItemData& root = board.items[action.cellA];
    board.effects().rafflesiaLevelup(action.cellA, TileConst(action.level));
    root.status = GameItemStatusType::Idle;
    if (root.rafflesia.isRipe())
        harvestRafflesia(board, action.cellA);
}

/// The actions for ice, roosts, dandelions and sand only give their animations time.
constexpr KindStep kSteps[] = {
    {DeletedByMatch, runGameItemDeletedByMatch},
    {DeletedByColorBomb, runGameItemSpecialBombColorAction_ItemDeleted},
    {DeletedByColorColor, runGameItemSpecialBombColorColorAction_ItemDeleted},
    {LockDec, runGameItemSpecialLockDec},
    {SnowDec, runGameItemSpecialSnowDec},
    {CoinDec, runGameItemCoinDeleted},
    {VenomDec, runGameItemSpecialVenomDec},
    {CollectIngredient, runningGameItem_CollectIngredient},
    {GreyFurballDestroy, runGameItemSpecialGreyFurballDestroy},
    {DigGroundDec, runGameItemDigGroundDecLogic},
    {DigJewelDec, runGameItemDigJewelDecLogic},
    {BlackCuteBallDec, runGameItemBlackCuteBallDec},
    {HoneyPuddleDec, runGameItemHoneyPuddleDec},
    {HoneyJarDec, runGameItemHoneyJarDec},
    {FenceDec, runGameItemFenceDec},
    {RafflesiaLevelup, runGameItemRafflesiaLevelup},
};

} // namespace

void runLogicAction(GameBoardLogic& board, Action& action)
{
    if (action.phase == ActionPhase::Created)
        return;
    action.tick();
    runStepOfKind(kSteps, board, action);
    if (isLastTick(action))
        board.destroyActions.removeActionFromList(action);
}

} // namespace destroyActions
