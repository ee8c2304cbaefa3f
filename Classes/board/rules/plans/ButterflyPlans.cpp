#include "board/model/BoardGeometry.h"
#include "board/rules/RuleTools.h"
#include "board/rules/bomb/BombItemLogic.h"
#include "board/rules/plans/PlanFrames.h"
#include "board/rules/plans/Plans.h"

#include <cstdlib>

using enum AnimalTypeConfig;
using Kind = GameItemActionType;

namespace plans {
namespace {

constexpr int kPairPoints = 5000;
constexpr float kPairFloorPower = 3;
constexpr int kButterfliesOfAPair = 3;

void dropSpecial(GameBoardLogic& board, const Plan& flight, Kind blast)
{
    Plan& plan = queuePlan(board, blast, planFrames::kBlast, flight.cellB);
    plan.power = 1;
    plan.colour = flight.colour;
}

void strike(GameBoardLogic& board, IntCoord aim)
{
    SpecialCoverLogic::specialCoverLightUpAtPos(board, aim, 1, true);
    BombItemLogic::tryCoverByBomb(board, aim);
    SpecialCoverLogic::specialCoverAtPos(board, aim, {.around = Around::All});
    board.setNeedCheckFalling();
}

void useUp(GameBoardLogic& board, IntCoord at, IntCoord partner)
{
    clearItem(board, at);
    SpecialCoverLogic::specialCoverLightUpAtPos(board, at, kPairFloorPower);
    SpecialCoverLogic::specialCoverAtPos(board, at, {.spreadGold = board.cells[partner].hasGoldFloor});
}

/// Sends a butterfly off from between the pair's cells. Null when the mode has no aim for it.
Plan* launch(GameBoardLogic& board, const Plan& pair, AnimalTypeConfig carried)
{
    const IntCoord aim = board.getButterflyAim();
    if (aim.isNone())
        return nullptr;
    board.items[aim].isButterflyTarget = true;
    Plan& flight = queuePlan(board, Kind::ButterflyFlight, planFrames::kFlight, {}, aim);
    flight.value = toInt(carried);
    flight.power = pair.power;
    flight.colour = pair.colour;
    flight.point = midpointOf(pair.cellA, pair.cellB);
    return &flight;
}

void launchAll(GameBoardLogic& board, const Plan& pair)
{
    if (!pair.is(Kind::ButterflyButterfly)) {
        launch(board, pair, pair.is(Kind::WrapButterfly) ? Wrap : AnimalTypeConfig(pair.value));
        return;
    }
    for (int count = 0; count < kButterfliesOfAPair; ++count)
        if (Plan* flight = launch(board, pair, Butterfly))
            flight->colour = AnimalTypeConfig(std::rand() % kColorCount + 1);
}

} // namespace

void runingGameItemSpecialBombButterflyAction(GameBoardLogic& board, Plan& plan)
{
    if (plan.state != ActionState::Over)
        return;
    const auto carried = AnimalTypeConfig(plan.value);
    if (carried == Wrap)
        dropSpecial(board, plan, Kind::WrapBlast);
    else if (isLine(carried))
        dropSpecial(board, plan, carried == RowLine ? Kind::RowSweep : Kind::ColumnSweep);
    else
        strike(board, plan.cellB);
    board.destructionPlans.remove(plan);
}

void runButterflyPair(GameBoardLogic& board, Plan& plan)
{
    switch (plan.state) {
    case ActionState::Init:
        launchAll(board, plan);
        plan.state = ActionState::Over;
        break;
    case ActionState::Over:
        board.destructionPlans.remove(plan);
        break;
    default:
        board.addScoreAction(kPairPoints, plan.cellA);
        plan.colour = board.items[plan.cellA].color;
        useUp(board, plan.cellA, plan.cellB);
        useUp(board, plan.cellB, plan.cellA);
        plan.state = ActionState::Init;
    }
}

} // namespace plans
