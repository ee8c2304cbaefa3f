/*
 * Runs the colour bomb's plans as state machines that move on by one call per tick: clearing a
 * colour, turning a colour into specials, and two bombs together. The first two share `windUp`,
 * which fixes the targets, a wait that grows with their number, and `spendColorBomb`, which pays
 * for the bomb and queues the plan that removes it. That removal plan is carried out by
 * `runGameItemSpecialCoverAction`. Waits are counted in `subStep`, so a state that waits has to be
 * reached through `enter`.
 */
#include "board/rules/RuleTools.h"
#include "board/rules/bomb/BombItemLogic.h"
#include "board/rules/mechanics/GameExtandPlayLogic.h"
#include "board/rules/plans/Plans.h"

#include <cmath>
#include <cstdlib>

using enum ActionState;
using Kind = GameItemActionType;

namespace plans {
namespace {

constexpr int kColorBombPoints = 300;
constexpr int kTwoColorBombsPoints = 5000;
constexpr float kTwoColorBombsFloorPower = 3;

// The pauses that give the animations their time, in ticks.
constexpr int kWindUpTicks = 12;
constexpr int kBeamTicks = 62;
constexpr int kClearTicksPerTarget = 3;
constexpr int kSpreadTicksPerTarget = 5;
constexpr int kTicksBetweenSpecials = 20;
constexpr int kSpreadEndTicks = 2;
constexpr int kClearPopupFrames = 60;
constexpr int kClearRemovalFrames = 10;
constexpr int kChargeTicks = 200;
constexpr int kWaveTicks = 48;
constexpr int kTwoColorBombsCoverFrames = 240;

void enter(Plan& plan, ActionState state)
{
    plan.state = state;
    // Without this reset the next wait would start with the ticks of the last one and end early.
    plan.subStep = 0;
}

/// Counts a tick, and moves on to `next` with the last of `ticks`. True then.
bool waitThen(Plan& plan, int ticks, ActionState next)
{
    // With `ticks` at 12, eleven calls return false and the twelfth changes the state, whose own
    // work starts on the next call.
    if (++plan.subStep < ticks)
        return false;
    enter(plan, next);
    return true;
}

/// The states that a colour bomb passes before it reaches out; they fix its targets in `cellsB`.
void windUp(GameBoardLogic& board, Plan& plan, AnimalTypeConfig colour)
{
    if (plan.state == None || plan.state == Pass) {
        enter(plan, Init);
    } else if (plan.state == Init) {
        // The targets are cells, fixed before the pause, and the later states do not search again.
        // Without a given colour the board chooses one.
        plan.cellsB =
            board.getPosListOfColor(colour != AnimalTypeConfig::None ? colour : board.getBirdEliminateColor());
        enter(plan, Wait1);
    } else if (plan.state == Wait1) {
        waitThen(plan, kWindUpTicks, Spread);
    }
}

int beamTicks(const Plan& plan, int ticksPerTarget)
{
    // Ten targets at 3 ticks each wait 62 + 30 = 92 ticks, which outlasts the last of their
    // flights at 1 + 27 = 28 frames.
    return kBeamTicks + ticksPerTarget * int(plan.cellsB.size());
}

void takeTargets(GameBoardLogic& board, const Plan& plan)
{
    // Drops any fraction, so a power of 1.5 hits the targets as 1.
    const float power = std::trunc(plan.power);
    const CoverHit hit{.around = Around::All, .power = power, .spreadGold = board.cells[plan.cellA].hasGoldFloor};
    // A loop of its own, so every target has its side effect before the first one is hit.
    for (const IntCoord target : plan.cellsB)
        board.addItemEffectSide(target, TileSide::All, true);
    for (const IntCoord target : plan.cellsB) {
        SpecialCoverLogic::specialCoverLightUpAtPos(board, target, power);
        BombItemLogic::tryCoverByBird(board, target, plan.cellA, power);
        SpecialCoverLogic::specialCoverAtPos(board, target, hit);
    }
}

void spendColorBomb(GameBoardLogic& board, const Plan& plan, int popupFrames, int removalFrames)
{
    const IntCoord origin = plan.cellA;
    GameItemData& bomb = board.items[origin];
    // Paid even if something else has already taken the bomb from its cell.
    board.addScoreAction(kColorBombPoints, origin, float(popupFrames));
    if (bomb.isColorBomb()) {
        // From here on it must not fall, or its removal would take whatever came after it. The cell of a bomb that
        // something else has taken may be refilling, and keeps its move.
        forgetMove(bomb);
        bomb.isEmpty = false;
        bomb.addItemStatus(GameItemStatusType::Destroying);
        Plan& removal = queuePlan(board, Kind::CoverBySpecial, removalFrames, origin);
        // This state tells `runGameItemSpecialCoverAction` to clear the cell and drop the plan
        // once its time is up.
        removal.state = Animal;
        removal.value = toInt(bomb.color);
    }
    SpecialCoverLogic::specialCoverLightUpAtPos(board, origin, plan.power);
    SpecialCoverLogic::specialCoverAtPos(board, origin, {.around = Around::All});
}

AnimalTypeConfig specialGivenBy(const Plan& plan)
{
    // Drawn anew on each call, so the targets of one bomb can become a mix of row and column
    // lines.
    if (plan.is(Kind::ColorLineTarget))
        return std::rand() % 2 == 0 ? AnimalTypeConfig::RowLine : AnimalTypeConfig::ColumnLine;
    return plan.is(Kind::ColorWrapTarget) ? AnimalTypeConfig::Wrap : AnimalTypeConfig::Butterfly;
}

void chargeColorBomb(GameBoardLogic& board, IntCoord at)
{
    queuePlan(board, Kind::CoverBySpecial, kTwoColorBombsCoverFrames, at);
    board.items[at].isTriggered = true;
    forgetMove(board.items[at]);
    SpecialCoverLogic::specialCoverLightUpAtPos(board, at, kTwoColorBombsFloorPower);
}

void startTwoColorBombs(GameBoardLogic& board, const Plan& plan)
{
    board.addScoreAction(kTwoColorBombsPoints, plan.cellA);
    chargeColorBomb(board, plan.cellA);
    // A second bomb that is already triggered is not charged again, and no gold is passed to its
    // cell.
    if (board.items[plan.cellB].isTriggered)
        return;
    chargeColorBomb(board, plan.cellB);
    SpecialCoverLogic::specialCoverAtPos(board, plan.cellB, {.spreadGold = board.cells[plan.cellA].hasGoldFloor});
}

} // namespace

void runingGameItemSpecialBombColorAction(GameBoardLogic& board, Plan& plan)
{
    switch (plan.state) {
    case Spread:
        // Staggers the flights to the bomb: the first target takes 1 frame, the second 4, the
        // third 7.
        for (int index = 0; const IntCoord target : plan.cellsB)
            queueGameAction(board, Kind::ColorSpreadFlight, 1 + kClearTicksPerTarget * index++, target, plan.cellA);
        return enter(plan, Wait2);
    case Wait2:
        waitThen(plan, beamTicks(plan, kClearTicksPerTarget), Bomb);
        return;
    case Bomb:
        takeTargets(board, plan);
        return enter(plan, Wait3);
    case Wait3:
        return enter(plan, Over);
    case Over:
        // Here the bomb is spent after its targets have been hit. The spreading plan spends it
        // before its specials go off.
        spendColorBomb(board, plan, kClearPopupFrames, kClearRemovalFrames);
        return board.destructionPlans.removeActionFromList(plan);
    default:
        return windUp(board, plan, AnimalTypeConfig(plan.value));
    }
}

void runingGameItemSpecialBombColorSpreadAction(GameBoardLogic& board, Plan& plan)
{
    switch (plan.state) {
    case Spread:
        // In this plan `value` is what the targets are signed with and `colour` is what to search
        // for, whereas the clearing plan keeps its search colour in `value`.
        BombItemLogic::setSignOfBombResWithBirdSpread(board, plan.cellA, AnimalTypeConfig(plan.value), plan.cellsB);
        return enter(plan, Wait2);
    case Wait2:
        if (waitThen(plan, beamTicks(plan, kSpreadTicksPerTarget), Bomb))
            spendColorBomb(board, plan, 1, 1);
        return;
    case Bomb:
        // Tries one round every 20 ticks, at a countdown of 60, 40 and 20 for instance. The first
        // test rules out 0, whose remainder would also be 0. A round that reports false ends the
        // spreading.
        if (plan.countdown > 0 && plan.countdown % kTicksBetweenSpecials == 0 &&
            !BombItemLogic::tryBombWithBombRes(board, plan.cellA, plan.power))
            enter(plan, Wait3);
        return;
    case Wait3:
        waitThen(plan, kSpreadEndTicks, Over);
        return;
    case Over:
        return board.destructionPlans.removeActionFromList(plan);
    default:
        return windUp(board, plan, plan.colour);
    }
}

void runingGameItemSpecialBombColorSpreadAction_flying(GameBoardLogic& board, Plan& plan)
{
    GameItemData& item = board.items[plan.cellA];
    // The state is set to `Over` even if the item is refused, so each target gets one chance. The
    // item is checked again here because the cell may have changed since it was chosen.
    if (std::exchange(plan.state, Over) == Over || !item.canBeEliminateByBirdAnimal() || isSpecial(item.special))
        return;
    // Has to run before the type changes, as it settles what depends on the old kind of the item.
    // The colour is kept.
    GameExtandPlayLogic::itemDestroyHandler(board, plan.cellA);
    item.itemType = GameItemType::Animal;
    item.special = specialGivenBy(plan);
}

void runingGameItemSpecialBombColorColorAction(GameBoardLogic& board, Plan& plan)
{
    // From a fresh plan, the bombs are charged on call 1, the board is hit on call 203 after the
    // 200 ticks of charging, and the plan is removed on call 252.
    switch (plan.state) {
    case Init:
        return enter(plan, Wait1);
    case Wait1:
        waitThen(plan, kChargeTicks, Bomb);
        return;
    case Bomb:
        BombItemLogic::tryCoverByBirdBird(board, plan.cellA, plan.power);
        return enter(plan, Wait3);
    case Wait3:
        waitThen(plan, kWaveTicks, Over);
        return;
    case Over:
        return board.destructionPlans.removeActionFromList(plan);
    default:
        startTwoColorBombs(board, plan);
        return enter(plan, Init);
    }
}

void runGameItemSpecialCoverAction(GameBoardLogic& board, Plan& plan)
{
    // `handled` is set only while the plan is running, so the handler runs once, on the first
    // running tick.
    if (plan.phase == ActionPhase::Running && !std::exchange(plan.handled, true))
        GameExtandPlayLogic::itemDestroyHandler(board, plan.cellA);
    if (plan.phase != ActionPhase::Done || plan.state != Animal)
        return;
    // Checked again, so that an item which has replaced the bomb in the meantime is not cleared.
    if (board.items[plan.cellA].isColorBomb())
        clearItem(board, plan.cellA);
    board.destructionPlans.removeActionFromList(plan);
}

} // namespace plans
