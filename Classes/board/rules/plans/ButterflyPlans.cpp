/*
 * Uses up a swapped pair that includes a butterfly, sends its butterflies to their aims, and plays
 * out what each one carries when it lands. A pair plan clears both items on its first tick,
 * launches on the second and is removed on the third. A flight keeps its aim in `cellB` and its
 * load in `value`; a wrap or line load becomes a new blast plan at the aim, and any other load
 * strikes it directly.
 */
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
    // The flight's aim becomes the origin of the blast, which starts with a power of 1 whatever
    // the flight had.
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
    // Gold under one of the pair spreads to the cell of the other.
    SpecialCoverLogic::specialCoverAtPos(board, at, {.spreadGold = board.cells[partner].hasGoldFloor});
}

/// Sends a butterfly off from between the pair's cells. Null when the mode has no aim for it.
Plan* launch(GameBoardLogic& board, const Plan& pair, AnimalTypeConfig carried)
{
    const IntCoord aim = board.getButterflyAim();
    if (aim.isNone())
        return nullptr;
    // Marked at once, so the mark is already there when the next butterfly of the same pair asks
    // for an aim.
    board.items[aim].isButterflyTarget = true;
    Plan& flight = queuePlan(board, Kind::ButterflyFlight, planFrames::kFlight, {}, aim);
    flight.value = toInt(carried);
    flight.power = pair.power;
    flight.colour = pair.colour;
    // The first cell stays empty, as the flight starts halfway between the pair's cells.
    flight.point = midpointOf(pair.cellA, pair.cellB);
    return &flight;
}

/// The two swapped items go on the pair's first tick. True on the second, when their butterflies are due to leave.
bool advancePair(GameBoardLogic& board, Plan& pair)
{
    // The states run from the starting one to `Init` and then `Over`, one tick each.
    switch (pair.state) {
    case ActionState::Init:
        pair.state = ActionState::Over;
        return true;
    case ActionState::Over:
        board.destructionPlans.removeActionFromList(pair);
        return false;
    default:
        board.addScoreAction(kPairPoints, pair.cellA);
        // Must be read before `useUp` clears the item, as the flights inherit this colour.
        pair.colour = board.items[pair.cellA].color;
        useUp(board, pair.cellA, pair.cellB);
        useUp(board, pair.cellB, pair.cellA);
        pair.state = ActionState::Init;
        return false;
    }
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
    // Comes last, because the landing still reads the plan.
    board.destructionPlans.removeActionFromList(plan);
}

void runingGameItemSpecialBombButterflyButterflyAction(GameBoardLogic& board, Plan& plan)
{
    if (!advancePair(board, plan))
        return;
    for (int count = 0; count < kButterfliesOfAPair; ++count)
        if (Plan* flight = launch(board, plan, Butterfly))
            flight->colour = AnimalTypeConfig(std::rand() % kColorCount + 1);
}

void runingGameItemSpecialBombLineOrWrapButterflyAction(GameBoardLogic& board, Plan& plan)
{
    // For a line the direction, row or column, comes from `value`.
    if (advancePair(board, plan))
        launch(board, plan, plan.is(Kind::WrapButterfly) ? Wrap : AnimalTypeConfig(plan.value));
}

} // namespace plans
