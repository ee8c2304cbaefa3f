/*
 * Runs the blasts of line and wrap specials as plans that keep all their progress in the plan
 * itself. A sweep sends two ends away from its cell, one step a tick after a short delay, until
 * both have left the board or met a coin. A wrap works out a diamond of cells and hits them all in
 * a single call. Both go through `hitCell`, and both mark their end with the state `Over`, after
 * which further calls do nothing.
 */
#include "board/rules/RuleTools.h"
#include "board/rules/bomb/BombItemLogic.h"
#include "board/rules/plans/Plans.h"

namespace plans {
namespace {

constexpr int kSweepDelayTicks = 2;
constexpr int kWrapRadius = 2;
constexpr int kDoubleWrapRadius = 3;
constexpr float kDoubleWrapPower = 4;

/// The special's own cell is cleared whatever moves through it, and pays nothing more.
constexpr BombHit kOriginHit{.power = 0, .force = true};

// `isUsed` is asked first, so the item is read only for a cell in use.
bool isInReach(const GameBoardLogic& board, IntCoord at)
{
    return board.isUsed(at) && board.items[at].isSettled;
}

// Cells listed in `cellsC` are left out when this plan hits the floor, though their items and
// covers are still hit.
bool existInSpecialBombLightUpPos(const Plan& plan, IntCoord at)
{
    return std::ranges::find(plan.cellsC, at) != plan.cellsC.end();
}

/// Hits the floor, the item and the covers of a cell from one side.
BombHitResult hitCell(GameBoardLogic& board, const Plan& plan, IntCoord at, TileSide side, BombHit itemHit,
                      CoverHit coverHit)
{
    if (!existInSpecialBombLightUpPos(plan, at))
        SpecialCoverLogic::specialCoverLightUpAtPos(board, at, plan.power);
    // Only the item's result is returned, since that is what tells a sweep that it has met a coin.
    const BombHitResult result = BombItemLogic::tryCoverByBomb(board, at, itemHit);
    board.addItemEffectSide(at, side, true);
    SpecialCoverLogic::specialCoverAtPos(board, at, coverHit);
    return result;
}

void hitRafflesia(GameBoardLogic& board, const Plan& plan, IntCoord at)
{
    // All cells of one blast share the tally kept under its origin, which is created on first use.
    // Each blast that uses it erases the entry at its start, so that hits from an earlier blast on
    // the same cell do not count.
    SpecialCoverLogic::doEffectRafflesia(board, at, board.rules.rafflesiaHits[plan.cellA]);
}

/// One of the two ends of a sweep.
struct Front {
    TileSide side;
    ActionState stopped; ///< the plan's state once a coin has stopped this end alone
    int goldFlag;        ///< in `sweepFlags`: this end has crossed gold, and spreads it
};

// What sets a row sweep apart from a column sweep. `axis` picks the coordinate that changes along
// the way, and `length` is the board's size in that direction.
struct Sweep {
    int IntCoord::*axis;
    int length;
    TileSide originSide;
    std::array<Front, 2> fronts;
};

constexpr Sweep kRowSweep{&IntCoord::col,
                          kBoardCols,
                          TileSide::All,
                          {{{TileSide::Left, ActionState::Left, 1}, {TileSide::Right, ActionState::Right, 2}}}};
constexpr Sweep kColumnSweep{&IntCoord::row,
                             kBoardRows,
                             TileSide::Vertical,
                             {{{TileSide::Up, ActionState::Up, 1}, {TileSide::Down, ActionState::Down, 2}}}};

void startSweep(GameBoardLogic& board, Plan& plan, const Sweep& sweep)
{
    // Gold under the special itself sets both bits, 1 | 2 = 3, so both ends spread gold from their
    // first step.
    if (board.cells[plan.cellA].hasGoldFloor)
        plan.sweepFlags = sweep.fronts[0].goldFlag | sweep.fronts[1].goldFlag;
    hitCell(board, plan, plan.cellA, sweep.originSide, kOriginHit, {.power = 0});
    board.rules.rafflesiaHits.erase(plan.cellA);
}

void advanceFront(GameBoardLogic& board, Plan& plan, Front front)
{
    const IntCoord at = plan.cellA + stepAcross(front.side) * plan.step;
    // The state of the other end does not hold this one back, so after a coin on the left the
    // right end sweeps on.
    if (plan.state == front.stopped || plan.state == ActionState::Over || !isInReach(board, at))
        return;

    // Flagged before the hit, so the gold cell itself and each later cell of this end are hit with
    // gold spreading.
    if (board.cells[at].hasGoldFloor)
        plan.sweepFlags |= front.goldFlag;
    const BombHitResult result = hitCell(board, plan, at, front.side, {.hitMoving = false, .power = plan.power},
                                         {.power = plan.power, .spreadGold = (plan.sweepFlags & front.goldFlag) != 0});
    hitRafflesia(board, plan, at);
    // The first coin stops only the end that met it. A coin met by the other end finds the state
    // already changed and finishes the plan.
    if (result == BombHitResult::Coin)
        plan.state = plan.state == ActionState::None ? front.stopped : ActionState::Over;
}

/// `value` counts the ticks, and `step` is the distance that the two ends have covered.
void runSweep(GameBoardLogic& board, Plan& plan, const Sweep& sweep)
{
    if (plan.state == ActionState::Over)
        return;
    // The first tick hits the origin. The count is then 1, and the ends first move on the third
    // tick, when it exceeds the delay of 2.
    if (plan.value++ == 0)
        startSweep(board, plan, sweep);

    const int origin = plan.cellA.*sweep.axis;
    // Over once both ends are past their edges. With origin 3 and length 9 the near side is passed
    // at step 3 and the far side at step 7, so the sweep ends on the tick after step 7.
    if (plan.step >= origin && origin + plan.step > sweep.length) {
        plan.state = ActionState::Over;
    } else if (plan.value > kSweepDelayTicks) {
        ++plan.step;
        for (const Front front : sweep.fronts)
            advanceFront(board, plan, front);
    }
}

/// The diamond of cells that a wrap clears.
class BlastArea {
public:
    // Gold is noted as offsets from the centre before anything is hit, so gold that the blast
    // itself lays does not widen its spread. Away from the edges, radius 2 covers 13 cells and
    // radius 3 covers 25.
    BlastArea(const GameBoardLogic& board, IntCoord centre, int radius) : _centre(centre)
    {
        for (const IntCoord at : board.cells.positions()) {
            if (stepsBetween(at, centre) > radius)
                continue;
            _cells.push_back(at);
            if (board.cells[at].hasGoldFloor)
                _goldSteps.push_back(at - centre);
        }
    }

    const std::vector<IntCoord>& cells() const { return _cells; }

    /// Gold spreads along each ray from the centre that holds some, and everywhere from the centre itself.
    bool spreadsGoldTo(IntCoord at) const
    {
        const IntCoord step = at - _centre;
        return std::ranges::any_of(_goldSteps, [&](IntCoord gold) {
            // The cross product is zero on one line through the centre, and the positive dot
            // product keeps the same side. Gold at (0, 1) reaches (0, 2) with 0 and 2, but not (0,
            // -1), where the dot product is -1.
            const bool onSameRay =
                gold.row * step.col == gold.col * step.row && gold.row * step.row + gold.col * step.col > 0;
            return onSameRay || gold == IntCoord{0, 0};
        });
    }

private:
    IntCoord _centre;
    std::vector<IntCoord> _cells;
    std::vector<IntCoord> _goldSteps;
};

} // namespace

void runingGameItemSpecialBombLineAction(GameBoardLogic& board, Plan& plan)
{
    runSweep(board, plan, kRowSweep);
}

void runingGameItemSpecialBombColumnAction(GameBoardLogic& board, Plan& plan)
{
    runSweep(board, plan, kColumnSweep);
}

void runingGameItemSpecialBombWrapAction(GameBoardLogic& board, Plan& plan)
{
    // Marks the plan as over before the work, so the blast happens once however often it is
    // called.
    if (std::exchange(plan.state, ActionState::Over) == ActionState::Over)
        return;
    board.rules.rafflesiaHits.erase(plan.cellA);
    const BlastArea area(board, plan.cellA, kWrapRadius);
    for (const IntCoord at : area.cells()) {
        if (!isInReach(board, at))
            continue;
        hitCell(board, plan, at, TileSide::All, at == plan.cellA ? kOriginHit : BombHit{.power = plan.power},
                {.power = plan.power, .spreadGold = area.spreadsGoldTo(at)});
        hitRafflesia(board, plan, at);
    }
}

void runingGameItemSpecialBombWrapWrapAction(GameBoardLogic& board, Plan& plan)
{
    if (std::exchange(plan.state, ActionState::Over) == ActionState::Over)
        return;
    // Stored in the plan because `hitCell` takes the strength for the floor from there.
    plan.power = kDoubleWrapPower;
    const BlastArea area(board, plan.cellA, kDoubleWrapRadius);
    // The centre is hit like the other cells here, without the special treatment that a single
    // wrap gives its origin.
    for (const IntCoord at : area.cells())
        if (isInReach(board, at))
            hitCell(board, plan, at, TileSide::All, {.power = plan.power},
                    {.power = plan.power, .spreadGold = area.spreadsGoldTo(at)});
}

} // namespace plans
