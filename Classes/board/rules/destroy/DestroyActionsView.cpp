/*
 * Starts the animation, and for some kinds the sound, that belongs to a destroy action. The
 * executor calls `runViewAction` after the logic step, as long as the action is still in its list.
 * On the call where `action.start()` returns true, the table picks the function for the action's
 * kind; on other calls only the grey furball has work to do. The starting functions also differ in
 * how they treat `action.state`: some set it to `Update` or `Over`, others leave it alone.
 */
#include "board/action/KindStep.h"
#include "board/model/GameBoardLogic.h"
#include "board/rules/RuleEffects.h"
#include "board/rules/destroy/DestroyActions.h"

using enum GameItemActionType;
using Action = GameBoardActionDataSet;

namespace destroyActions {
namespace {

void runGameItemDeletedByMatchAction(GameBoardLogic& board, Action& action)
{
    // For a matched item, `value` is the colour number that `destroy` stored when it queued the
    // action, so it is cast back to the config type here. `forTarget` is the answer of the order
    // list from that same moment.
    board.effects().playAnimationAnimalDestroy(action.cellA, AnimalTypeConfig(action.value), action.forTarget);
}

void runGameItemActionBombSpecialColor_ItemDeleted(GameBoardLogic& board, Action& action)
{
    board.effects().playAnimationAnimalDestroyByBird(action.cellA, AnimalTypeConfig(action.value), action.forTarget);
}

void runGameItemActionIceDec(GameBoardLogic& board, Action& action)
{
    // The state is not written here: the effect receives a writer made for `Over` instead.
    board.effects().playIceDecEffect(action.cellA, action.value, action.stateWriter(ActionState::Over));
    board.playSound("sounds/battle_ice.mp3");
}

void runGameItemActionLockDec(GameBoardLogic& board, Action& action)
{
    board.effects().playLockDecEffect(action.cellA);
}

void runGameItemActionSnowDec(GameBoardLogic& board, Action& action)
{
    // The state is set before the effect is asked for, as in the coin step below.
    action.state = ActionState::Update;
    board.effects().playSnowDecEffect(action.cellA, action.value);
}

void runGameItemCoinDeletedAction(GameBoardLogic& board, Action& action)
{
    action.state = ActionState::Update;
    board.effects().playCoinDecEffect(action.cellA, action.value, action.forTarget);
}

void runGameItemActionVenomDec(GameBoardLogic& board, Action& action)
{
    board.effects().playVenomDestroyEffect(action.cellA);
    board.playSound("sounds/zombie_dead.mp3");
}

void runGameItemActionCollectIngredient(GameBoardLogic& board, Action& action)
{
    board.effects().playCollectIngredientAction(action.cellA);
}

void runGameItemActionGreyFurballDestroy(GameBoardLogic& board, Action& action)
{
    board.effects().playGreyFurballDestroyEffect(action.cellA);
}

void runGameItemActionRoostUpgrade(GameBoardLogic& board, Action& action)
{
    board.effects().playRoostUpgradeAnimation(action.cellA, action.value);
}

void runGameItemActionDandelionLevelup(GameBoardLogic& board, Action& action)
{
    board.effects().playDandelionLevelupAnimation(action.cellA, action.value);
}

void runGameItemViewDigGroundDec(GameBoardLogic& board, Action& action)
{
    board.effects().playDigGroundDecAnimation(action.cellA);
}

void runGameItemViewDigJewelDec(GameBoardLogic& board, Action& action)
{
    board.effects().playDigJewelDecAnimation(action.cellA);
}

void runGameItemViewBlackCuteBallDec(GameBoardLogic& board, Action& action)
{
    // This kind passes `count`, where the other layered kinds pass `value`.
    board.effects().playBlackCuteBallHit(action.cellA, action.count);
}

void runGameItemActionFenceDec(GameBoardLogic& board, Action& action)
{
    // The action is already `Over` when the effect begins, so its state says nothing about whether
    // the fence animation is still playing. `value` holds the side of the cell here, not an
    // amount.
    action.state = ActionState::Over;
    board.effects().playFenceDecEffect(action.cellA, action.level, TileSide(action.value));
}

void runGameItemActionHoneyPuddleDec(GameBoardLogic&, Action& action)
{
    // There is nothing to play, but the state must still reach `Over`, which is why this kind has
    // an entry in the table.
    action.state = ActionState::Over;
}

/// How each kind starts. The others have no animation of their own.
constexpr KindStep kStarts[] = {
    {DeletedByMatch, runGameItemDeletedByMatchAction},
    {DeletedByColorBomb, runGameItemActionBombSpecialColor_ItemDeleted},
    {IceDec, runGameItemActionIceDec},
    {LockDec, runGameItemActionLockDec},
    {SnowDec, runGameItemActionSnowDec},
    {CoinDec, runGameItemCoinDeletedAction},
    {VenomDec, runGameItemActionVenomDec},
    {CollectIngredient, runGameItemActionCollectIngredient},
    {GreyFurballDestroy, runGameItemActionGreyFurballDestroy},
    {RoostUpgrade, runGameItemActionRoostUpgrade},
    {DandelionLevelup, runGameItemActionDandelionLevelup},
    {DigGroundDec, runGameItemViewDigGroundDec},
    {DigJewelDec, runGameItemViewDigJewelDec},
    {BlackCuteBallDec, runGameItemViewBlackCuteBallDec},
    {FenceDec, runGameItemActionFenceDec},
    {HoneyPuddleDec, runGameItemActionHoneyPuddleDec},
};

void runningGameItemActionGreyFurballDestroy(GameBoardLogic& board, const Action& action)
{
    // The test is for exactly 1, so the view is cleaned at a single point of the countdown and not
    // on each later frame.
    if (action.countdown == 1)
        board.effects().cleanFurballView(action.cellA);
}

} // namespace

void runViewAction(GameBoardLogic& board, Action& action)
{
    // `start()` is asked first, so a furball's first call goes to the table and the countdown
    // check applies only to later calls.
    if (action.start())
        runStepOfKind(kStarts, board, action);
    else if (action.is(GreyFurballDestroy))
        runningGameItemActionGreyFurballDestroy(board, action);
}

} // namespace destroyActions
