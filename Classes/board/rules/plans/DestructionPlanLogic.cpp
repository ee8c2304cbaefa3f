/*
 * Advances the plans of specials that have gone off and tells whether a started combination is
 * still holding the board. For each listed plan the logic step, picked from a table by kind, runs
 * first; the view step follows only if the plan is still in the list. The wind-up query changes
 * nothing and judges each plan by its kind and state.
 */
#include "board/rules/plans/DestructionPlanLogic.h"

#include "board/action/KindStep.h"
#include "board/model/GameBoardLogic.h"
#include "board/rules/plans/Plans.h"

using enum GameItemActionType;
using namespace plans;

namespace {

// Kinds may share a step, as the three ColorX kinds with a carried special do. CoverBySpecial has
// no row because runLogicAction calls its step directly.
constexpr KindStep kRunningSteps[] = {
    {RowSweep, runingGameItemSpecialBombLineAction},
    {ColumnSweep, runingGameItemSpecialBombColumnAction},
    {WrapBlast, runingGameItemSpecialBombWrapAction},
    {WrapWrap, runingGameItemSpecialBombWrapWrapAction},
    {ColorClear, runingGameItemSpecialBombColorAction},
    {ColorLine, runingGameItemSpecialBombColorSpreadAction},
    {ColorWrap, runingGameItemSpecialBombColorSpreadAction},
    {ColorButterfly, runingGameItemSpecialBombColorSpreadAction},
    {ColorLineTarget, runingGameItemSpecialBombColorSpreadAction_flying},
    {ColorWrapTarget, runingGameItemSpecialBombColorSpreadAction_flying},
    {ColorButterflyTarget, runingGameItemSpecialBombColorSpreadAction_flying},
    {ColorColor, runingGameItemSpecialBombColorColorAction},
    {ButterflyFlight, runingGameItemSpecialBombButterflyAction},
    {ButterflyButterfly, runingGameItemSpecialBombButterflyButterflyAction},
    {WrapButterfly, runingGameItemSpecialBombLineOrWrapButterflyAction},
    {LineButterfly, runingGameItemSpecialBombLineOrWrapButterflyAction},
};

void runLogicAction(GameBoardLogic& board, Plan& plan)
{
    // A plan already Done leaves the list before any step runs, and the return keeps the code
    // below from using it afterwards.
    if (plan.phase == ActionPhase::Done)
        return board.destructionPlans.removeActionFromList(plan);
    if (plan.tick())
        runStepOfKind(kRunningSteps, board, plan);
    if (plan.is(CoverBySpecial))
        runGameItemSpecialCoverAction(board, plan);
}

bool isWindingUp(const GameBoardLogic& board, const Plan& plan)
{
    using enum ActionState;
    switch (plan.itemKind()) {
    case ColorClear:
        return !board.items[plan.cellA].isTriggered; // one that was hit goes off in the midst of a cascade
    case ColorLine:
    case ColorWrap:
    case ColorButterfly:
    case ColorColor:
        // These are the states in which the strike has begun or ended; a state added later counts
        // as winding up unless it is named here.
        return plan.state != Bomb && plan.state != Wait3 && plan.state != Over;
    case ButterflyButterfly:
    case WrapButterfly:
    case LineButterfly:
        // The reverse of the case above: Pass alone holds the board, and a new state would not.
        return plan.state == Pass;
    default:
        return false;
    }
}

} // namespace

bool DestructionPlanLogic::update(GameBoardLogic& board)
{
    const int count = board.destructionPlans.forEach([&](Plan& plan) {
        runLogicAction(board, plan);
        // The logic step may have removed the plan, so membership is asked again before the view
        // uses it.
        if (board.destructionPlans.holds(plan))
            runViewAction(board, plan);
    });
    return count > 0;
}

bool DestructionPlanLogic::isCombinationWindingUp(const GameBoardLogic& board)
{
    return board.destructionPlans.any([&](const Plan& plan) { return isWindingUp(board, plan); });
}
