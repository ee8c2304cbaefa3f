#include "board/model/GameBoardLogic.h"
#include "board/rules/RuleEffects.h"
#include "board/rules/destroy/DestroyActions.h"

using enum GameItemActionType;

namespace destroyActions {
namespace {

void showStart(GameBoardLogic& board, GameBoardActionDataSet& action)
{
    RuleEffects& effects = board.effects();
    const IntCoord at = action.cellA;
    switch (action.itemKind()) {
    case DeletedByMatch:
        return effects.playAnimationAnimalDestroy(at, AnimalTypeConfig(action.value), action.forTarget);
    case DeletedByColorBomb:
        return effects.playAnimationAnimalDestroyByBird(at, AnimalTypeConfig(action.value), action.forTarget);
    case IceDec:
        effects.playIceDecEffect(at, action.value, action.stateWriter(ActionState::Over));
        return board.playSound("sounds/battle_ice.mp3");
    case LockDec:
        return effects.playLockDecEffect(at);
    case SnowDec:
        action.state = ActionState::Update;
        return effects.playSnowDecEffect(at, action.value);
    case VenomDec:
        effects.playVenomDestroyEffect(at);
        return board.playSound("sounds/zombie_dead.mp3");
    case CollectIngredient:
        return effects.playCollectIngredientAction(at);
    case GreyFurballDestroy:
        return effects.playGreyFurballDestroyEffect(at);
    case RoostUpgrade:
        return effects.playRoostUpgradeAnimation(at, action.value);
    case DandelionLevelup:
        return effects.playDandelionLevelupAnimation(at, action.value);
    case DigGroundDec:
        return effects.playDigGroundDecAnimation(at);
    case DigJewelDec:
        return effects.playDigJewelDecAnimation(at);
    case BlackCuteBallDec:
        return effects.playBlackCuteBallHit(at, action.count);
    case CoinDec:
        action.state = ActionState::Update;
        return effects.playCoinDecEffect(at, action.value, action.forTarget);
    case FenceDec:
        action.state = ActionState::Over;
        return effects.playFenceDecEffect(at, action.level, TileSide(action.value));
    case HoneyPuddleDec:
        action.state = ActionState::Over;
        return;
    default:
        return;
    }
}

} // namespace

void runViewAction(GameBoardLogic& board, GameBoardActionDataSet& action)
{
    if (action.start())
        showStart(board, action);
    else if (action.is(GreyFurballDestroy) && action.countdown == 1)
        board.effects().cleanFurballView(action.cellA);
}

} // namespace destroyActions
