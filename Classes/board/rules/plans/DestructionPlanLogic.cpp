#include "board/rules/plans/DestructionPlanLogic.h"

#include "board/model/BoardGeometry.h"
#include "board/model/GameBoardLogic.h"
#include "board/rules/RuleEffects.h"
#include "board/rules/plans/Plans.h"

using enum GameItemActionType;
using plans::Plan;

namespace {

void runningGameItemAction(GameBoardLogic& board, Plan& plan)
{
    switch (plan.itemKind()) {
    case RowSweep:
        return plans::runingGameItemSpecialBombLineAction(board, plan);
    case ColumnSweep:
        return plans::runingGameItemSpecialBombColumnAction(board, plan);
    case WrapBlast:
        return plans::runingGameItemSpecialBombWrapAction(board, plan);
    case WrapWrap:
        return plans::runingGameItemSpecialBombWrapWrapAction(board, plan);
    case ColorClear:
        return plans::runingGameItemSpecialBombColorAction(board, plan);
    case ColorLine:
    case ColorWrap:
    case ColorButterfly:
        return plans::runingGameItemSpecialBombColorSpreadAction(board, plan);
    case ColorLineTarget:
    case ColorWrapTarget:
    case ColorButterflyTarget:
        return plans::runingGameItemSpecialBombColorSpreadAction_flying(board, plan);
    case ColorColor:
        return plans::runingGameItemSpecialBombColorColorAction(board, plan);
    case ButterflyFlight:
        return plans::runingGameItemSpecialBombButterflyAction(board, plan);
    case ButterflyButterfly:
    case WrapButterfly:
    case LineButterfly:
        return plans::runButterflyPair(board, plan);
    default:
        return;
    }
}

void runLogicAction(GameBoardLogic& board, Plan& plan)
{
    if (plan.phase == ActionPhase::Done)
        return board.destructionPlans.remove(plan);
    if (plan.tick())
        runningGameItemAction(board, plan);
    if (plan.is(CoverBySpecial))
        plans::runGameItemSpecialCoverAction(board, plan);
}

void showBlast(GameBoardLogic& board, const Plan& plan, BlastEffect effect, std::string_view sound)
{
    board.effects().playBlast(effect, plan.cellA);
    board.playSound(sound);
}

void showStart(GameBoardLogic& board, Plan& plan)
{
    RuleEffects& effects = board.effects();
    switch (plan.itemKind()) {
    case RowSweep:
        return showBlast(board, plan, BlastEffect::Line, "sounds/battle_cross.mp3");
    case ColumnSweep:
        return showBlast(board, plan, BlastEffect::Column, "sounds/battle_cross.mp3");
    case WrapBlast:
        return showBlast(board, plan, BlastEffect::Wrap, "sounds/battle_bomb_small.mp3");
    case WrapWrap:
        return showBlast(board, plan, BlastEffect::WrapWrap, "sounds/battle_bomb_big.mp3");
    case ColorClear:
    case ColorLine:
    case ColorWrap:
    case ColorButterfly:
        return effects.playBirdSpreadEffect(plan.cellA);
    case CoverBySpecial:
        if (plan.state == ActionState::Animal)
            effects.playAnimationAnimalDestroy(plan.cellA, AnimalTypeConfig(plan.value), false);
        return;
    case ColorColor:
        effects.playBirdBirdExplodeEffect(plan.cellA, plan.cellB);
        return board.playSound("sounds/battle_double_five.mp3");
    case ButterflyFlight:
        return effects.playButterflySpreadEffect(plan.cellB, plan.colour,
                                                 plan.cellA.isNone() ? plan.point : cellCenter(plan.cellA),
                                                 plan.stateWriter(ActionState::Over));
    case ButterflyButterfly:
    case WrapButterfly:
    case LineButterfly:
        return effects.playButterflyButterflyExplodeEffect(plan.cellA, midpointOf(plan.cellA, plan.cellB));
    default:
        return;
    }
}

/// The target has been a special since its plan's first tick, but shows it only once the beam has arrived.
void showBeam(GameBoardLogic& board, const Plan& plan)
{
    const auto reveal = [&board, target = plan.cellA] { board.items[target].needViewUpdate = true; };
    board.effects().playBirdSpreadBySpecialColorEffect(plan.cellA, plan.cellB, engine::guarded(board, reveal));
}

void runViewAction(GameBoardLogic& board, Plan& plan)
{
    if (plan.start())
        showStart(board, plan);
    else if (plan.countdown == 0 &&
             (plan.is(ColorLineTarget) || plan.is(ColorWrapTarget) || plan.is(ColorButterflyTarget)))
        showBeam(board, plan);
}

} // namespace

bool DestructionPlanLogic::update(GameBoardLogic& board)
{
    const int count = board.destructionPlans.forEach([&](Plan& plan) {
        runLogicAction(board, plan);
        if (board.destructionPlans.holds(plan))
            runViewAction(board, plan);
    });
    return count > 0;
}
