/*
 * Sets specials off and deals the hits of bombs to single cells. Setting off applies no damage
 * here: bombItemToChange looks the kind up in a table, and the chosen function queues a
 * destruction plan that carries the score factor. A hit mostly just marks an item with a status,
 * and coins and covers go to their own damage code. The item's isTriggered and isScored flags are
 * shared by these paths and keep one special from going off, or one item from scoring, twice.
 */
#include "board/rules/bomb/BombItemLogic.h"

#include "board/rules/RuleTools.h"
#include "board/rules/destroy/Damage.h"
#include "board/rules/match/MatchItemLogic.h"
#include "board/rules/plans/PlanFrames.h"
#include "board/rules/score/ScoreCountLogic.h"

using enum AnimalTypeConfig;
using Kind = GameItemActionType;
using Status = GameItemStatusType;

namespace {

constexpr int kDetonationPoints = 200;
constexpr int kRemovalPopupFrames = 10;
constexpr float kBombAllPower = 4;

// Clearing bombSource takes the item off its colour bomb's list, so tryBombWithBombRes no longer
// finds it. isTriggered makes bombItemToChange refuse the cell from then on.
void trigger(GameItemData& item)
{
    item.bombSource = {};
    item.isTriggered = true;
}

void setOffBlast(GameBoardLogic& board, IntCoord at, Detonation how, Kind blast, OrderKey order)
{
    GameItemData& item = board.items[at];
    // With `own` false only the plan is queued: the cell's item stays untriggered, so it can still
    // go off itself later, and neither the bonus nor the order is counted.
    if (how.own) {
        trigger(item);
        // The noScore test comes first, so a detonation without a bonus leaves isScored as it was.
        if (!how.noScore && !std::exchange(item.isScored, true))
            board.addScoreAction(kDetonationPoints, at);
        board.tryDoOrderList(at, order);
    }
    GameBoardActionDataSet& plan = queuePlan(board, blast, planFrames::kBlast, at);
    plan.power = how.power;
    plan.cellsC = item.lightUpExclude;
}

void bombItemLine(GameBoardLogic& board, IntCoord at, Detonation how)
{
    setOffBlast(board, at, how, Kind::RowSweep, orders::kLine);
}

void bombItemColumn(GameBoardLogic& board, IntCoord at, Detonation how)
{
    setOffBlast(board, at, how, Kind::ColumnSweep, orders::kLine);
}

void bombItemWrap(GameBoardLogic& board, IntCoord at, Detonation how)
{
    // A wrap ignores the caller's noScore; only an earlier score on the same item withholds its
    // bonus.
    how.noScore = false;
    setOffBlast(board, at, how, Kind::WrapBlast, orders::kWrap);
}

void bombItemColor(GameBoardLogic& board, IntCoord at, Detonation how)
{
    trigger(board.items[at]);
    GameBoardActionDataSet& plan = queuePlan(board, Kind::ColorClear, planFrames::kColorBomb, at);
    plan.value = toInt(board.getBirdEliminateColor());
    plan.power = how.power;
    board.tryDoOrderList(at, orders::kColorBomb);
}

void bombItemButterfly(GameBoardLogic& board, IntCoord at, Detonation how)
{
    // The item counts as triggered even when no aim is found. It then makes no flight and no order
    // progress, yet bombItemToChange still returns the kind.
    trigger(board.items[at]);
    const IntCoord aim = board.getButterflyAim();
    if (aim.isNone())
        return;
    board.items[aim].isButterflyTarget = true;
    GameBoardActionDataSet& plan = queuePlan(board, Kind::ButterflyFlight, planFrames::kFlight, at, aim);
    plan.colour = board.items[at].color;
    plan.value = toInt(board.items[at].special);
    plan.power = how.power;
    board.tryDoOrderList(at, orders::kButterfly);
}

/// How a kind of special goes off.
struct SpecialRule {
    AnimalTypeConfig special;
    void (*setOff)(GameBoardLogic&, IntCoord, Detonation);
    float defaultPower;
};
// Each kind that isSpecial accepts needs a row here, because the lookup in bombItemToChange relies
// on finding one.
constexpr SpecialRule kSpecialRules[] = {
    {RowLine, bombItemLine, 1.5f},    {ColumnLine, bombItemColumn, 1.5f},   {Wrap, bombItemWrap, 2},
    {ColorBomb, bombItemColor, 2.5f}, {Butterfly, bombItemButterfly, 2.5f},
};

void removeGameItemBySpecialBomb(GameBoardLogic& board, IntCoord at, BombHit hit)
{
    GameItemData& item = board.items[at];
    // A coin with more than one level survives this hit, so it earns nothing yet.
    const bool leaves = item.coinLevel <= 1;
    if (leaves && !item.isScored && item.special == None) {
        // The factor is cut to a whole number before multiplying: a line's 1.5 counts once, a
        // colour bomb's 2.5 twice. Specials are left out here, since setting them off has its own
        // scoring.
        const int points = int(hit.power) * ScoreCountLogic::getItemDestroyBaseScore(item.itemType);
        // With noScore an action of 0 points is still queued and the item still counts as scored,
        // so a later hit cannot pay for it.
        board.addScoreAction(hit.noScore ? 0 : points, at, kRemovalPopupFrames);
        item.isScored = true;
    }
    if (item.coinLevel > 0)
        damage::hitCoin(board, at, 0);
    else
        item.addItemStatus(Status::Hit);
}

/// The cell of the item that a bomb at `at` really hits: one that is only starting to fall into the cell is missed,
/// and the one that has only just left it is hit instead. None when there is no such item.
IntCoord cellToHit(const GameBoardLogic& board, IntCoord at, BombHit hit)
{
    const GameItemData& item = board.items[at];
    if (item.status == Status::Idle)
        return at;
    if (isLeaving(item) || !hit.hitMoving)
        return {};
    if (item.isSettled || hit.force)
        return at;

    // A move is written into the target cell's record as it starts, so an item that has just
    // dropped out of `at` is found one cell below, with moveFrom still naming `at`. One that left
    // diagonally is not looked for.
    const IntCoord below = at + stepAcross(TileSide::Down);
    const GameItemData* fallen = board.items.find(below);
    const bool hasJustLeft = fallen && fallen->canBeEliminateByBirdAnimal() && fallen->status == Status::Falling &&
                             !fallen->isSettled && fallen->moveFrom == at;
    return hasJustLeft ? below : IntCoord{};
}

bool isAvailableSpecial(const GameItemData& item)
{
    return item.itemType == GameItemType::Animal && isSpecial(item.special) && item.isAvailable();
}

} // namespace

AnimalTypeConfig BombItemLogic::bombItemToChange(GameBoardLogic& board, IntCoord at, AnimalTypeConfig kind,
                                                 Detonation how)
{
    if (!board.isPosValid(at) || board.items[at].isTriggered || !isSpecial(kind))
        return None;

    const SpecialRule& rule = *std::ranges::find(kSpecialRules, kind, &SpecialRule::special);
    // Zero or less asks for the default, so a row sweep without a given power gets 1.5.
    if (how.power <= 0)
        how.power = rule.defaultPower;
    // This must run before the list is cleared, because setOffBlast hands lightUpExclude to the
    // plan.
    rule.setOff(board, at, how);
    // The list belongs to the cell, where it would otherwise hold back the next special.
    board.items[at].lightUpExclude.clear();
    return kind;
}

AnimalTypeConfig BombItemLogic::BombItem(GameBoardLogic& board, IntCoord at, Detonation how)
{
    return board.isPosValid(at) ? bombItemToChange(board, at, board.items[at].special, how) : None;
}

BombHitResult BombItemLogic::tryCoverByBomb(GameBoardLogic& board, IntCoord at, BombHit hit)
{
    if (!board.isUsed(at) || !board.items[at].canBeEliminateBySpecial())
        return BombHitResult::Nothing;
    if (const IntCoord target = cellToHit(board, at, hit); !target.isNone())
        removeGameItemBySpecialBomb(board, target, hit);
    // The answer describes what `at` holds after the hit. It is Hit or Coin even when cellToHit
    // found no target or chose the cell below.
    return board.items[at].itemType == GameItemType::Coin ? BombHitResult::Coin : BombHitResult::Hit;
}

void BombItemLogic::BombByMatch(GameBoardLogic& board)
{
    if (!hasIceFloors(board.modeId))
        return;
    for (const IntCoord at : board.items.positions()) {
        GameItemData& item = board.items[at];
        // Needs matchHelpMap to still hold this match's groups, and must run before the specials
        // go off, which is when the list is used.
        const int group = board.matchHelpMap[at];
        if (group > 0 && item.status == Status::Matched && isSpecial(item.special) && !item.isTriggered)
            item.lightUpExclude = MatchItemLogic::cellsOfGroup(board, group);
    }
}

bool BombItemLogic::canBeBombByBirdBird(const GameBoardLogic& board, IntCoord at)
{
    return isAvailableSpecial(board.items[at]);
}

int BombItemLogic::getNumSpecialBomb(const GameBoardLogic& board)
{
    return int(std::ranges::count_if(board.items, [](const GameItemData& item) {
        return isAvailableSpecial(item) &&
               (!item.hasFurball() || item.hasLock() || item.furballType == GameItemFurballType::Grey);
    }));
}

void BombItemLogic::bombAll(GameBoardLogic& board)
{
    for (const IntCoord at : board.findItems(isAvailableSpecial)) {
        GameItemData& item = board.items[at];
        if (at.col == 0 || item.hasLock())
            continue;
        // The furball takes the hit in place of the special, which is not marked here.
        if (item.hasFurball())
            SpecialCoverLogic::specialCoverAtPos(board, at, {.power = kBombAllPower});
        else
            item.addItemStatus(Status::Hit);
    }
}
