/*
 * Applies the hit of a special or a prop to the floors, fences, neighbours and blocker of one
 * cell. The work is split in two: specialCoverLightUpAtPos takes the floors, while
 * specialCoverAtPos takes the fences, then the neighbours, then the cell's own cover or blocker.
 * Predicates decide what the hit may reach, and effectBlockerAt passes it to a single obstacle.
 * The functions in `damage` then change the board and queue the actions, and CoverHit carries the
 * score factor and the switches through these steps.
 */
#include "board/rules/bomb/SpecialCoverLogic.h"

#include "board/rules/RuleTools.h"
#include "board/rules/destroy/Damage.h"
#include "board/rules/score/ScoreCountLogic.h"

using enum GameItemType;

namespace {

constexpr int kFloorPoints = 200;
constexpr int kFencePoints = 200;

bool isFloorExposed(const GameBoardLogic& board, IntCoord at, bool evenUnderCoin)
{
    // The isUsed test comes first, so the item is read only for a cell in use.
    return board.isUsed(at) && board.items[at].canEffectLightUp() &&
           (evenUnderCoin || board.items[at].itemType != Coin);
}

void doEffectLightUpAtPos(GameBoardLogic& board, IntCoord at, float power)
{
    ScoreCountLogic::addScoreToTotal(board, scaled(kFloorPoints, power));
    damage::meltIce(board, at);
}

void doEffectSandAtPos(GameBoardLogic& board, IntCoord at)
{
    // Sand pays the same whatever the power of the hit. The score is added here because removeSand
    // adds none.
    board.addScoreAction(ScoreCountLogic::kSandLayerPoints, at);
    damage::removeSand(board, at);
}

void doEffectHoneyPuddleAtPos(GameBoardLogic& board, IntCoord at, float power)
{
    ScoreCountLogic::addScoreToTotal(board, scaled(kFloorPoints, power));
    damage::removeHoneyPuddle(board, at);
}

bool canEffectAround(const GameItemData& item)
{
    return item.isColorful() && !item.hasCover() && item.isAvailable();
}

// Coin is missing from this list although the one for neighbours below has it, so the two must not
// be merged.
bool canBeEffectBySpecialAt(const GameItemData& item)
{
    const bool hasLayers =
        item.snowLevel > 0 || item.venomLevel > 0 || item.digGroundLevel > 0 || item.digJewelLevel > 0;
    return item.isAvailable() && (item.hasCover() || hasLayers || item.isOneOf(Roost, BlackCuteBall, HoneyJar));
}

bool canBeEffectBySpecialCoverAnimalAround(const GameItemData& item)
{
    return item.isAvailable() &&
           (item.isOneOf(Coin, Venom, Roost, DigGround, DigJewel, HoneyJar) || item.snowLevel > 0 ||
            item.hasFurball() || item.blackBallLife > 0 || !item.dandelion.empty());
}

void tryEffectSpecialAround(GameBoardLogic& board, IntCoord at, CoverHit hit)
{
    // One set serves both axes, so a plant that several neighbours belong to grows once per call.
    RafflesiaHits grown;
    const auto hitBothSides = [&](Around axis, IntCoord step) {
        // Around is a bit mask: All (3) passes for both axes, while Horizontal (2) & Vertical (1)
        // is 0 and skips the vertical pair.
        if (!(toInt(hit.around) & toInt(axis)))
            return;
        // Only noScore is handed on. A neighbour is therefore hit with power 1, never turns gold,
        // and a dig block there refuses further hits until its layer's action reopens it.
        for (const IntCoord neighbour : {at - step, at + step})
            if (board.isUsed(neighbour) && canBeEffectBySpecialCoverAnimalAround(board.items[neighbour]))
                SpecialCoverLogic::effectBlockerAt(board, neighbour, {.noScore = hit.noScore});
        // No isUsed test is needed here, since rafflesiaRoot returns none for a cell that is not
        // in use.
        for (const IntCoord neighbour : {at - step, at + step})
            SpecialCoverLogic::doEffectRafflesia(board, neighbour, grown);
    };
    hitBothSides(Around::Vertical, stepAcross(TileSide::Down));
    hitBothSides(Around::Horizontal, stepAcross(TileSide::Right));
}

void hitFurball(GameBoardLogic& board, IntCoord at, int points)
{
    GameItemData& item = board.items[at];
    if (item.furballType == GameItemFurballType::Grey) {
        damage::removeGreyFurball(board, at, points);
    } else if (!item.furballTransferred) {
        // Such a furball stays on the item after the hit. The flag makes the first hit the only
        // one that scores and counts for the order.
        item.furballTransferred = true;
        board.addScoreAction(points, at);
        queueGameAction(board, GameItemActionType::BrownFurballSpecialMark, 1, at);
        board.tryDoOrderList(at, orders::kBrownFurball);
    }
}

/// The hit on an item without a lock, a dandelion or layers.
void hitBareItem(GameBoardLogic& board, IntCoord at, CoverHit hit)
{
    const GameItemData& item = board.items[at];
    switch (item.itemType) {
    case Coin:
        // hitCoin lowers the level unchecked, so a coin with no level left must be stopped here.
        if (item.coinLevel > 0 && item.isAtRest())
            damage::hitCoin(board, at, damage::kBlockerPoints);
        break;
    case Roost:
        damage::upgradeRoost(board, at, 1, hit.noScore);
        break;
    case BlackCuteBall:
        // A ball without life is already dying; another hit would queue a second death action for
        // it.
        if (item.blackBallLife > 0)
            damage::hitBlackBall(board, at, 1, hit.noScore ? 0 : damage::kBlackBallPoints);
        break;
    case HoneyJar:
        // breakHoneyJar marks the jar as Destroying, so this test keeps a breaking jar from being
        // broken and paid twice.
        if (item.status == GameItemStatusType::Idle || item.status == GameItemStatusType::Hit)
            damage::breakHoneyJar(board, at);
        break;
    default:
        if (item.hasFurball())
            hitFurball(board, at, scaled(damage::kBlockerPoints, hit.power));
        else if (hit.spreadGold && item.itemType != Octopus)
            damage::spreadGold(board, at);
    }
}

} // namespace

void SpecialCoverLogic::specialCoverLightUpAtPos(GameBoardLogic& board, IntCoord at, float power, bool evenUnderCoin)
{
    // The three floors are tested independently, so one call can take a layer of ice, a layer of
    // sand and a puddle from the same cell.
    if (_canEffectLightUpAt(board, at, evenUnderCoin))
        doEffectLightUpAtPos(board, at, power);
    if (_canEffectSandAtPos(board, at, evenUnderCoin))
        doEffectSandAtPos(board, at);
    if (_canEffectHoneyPuddleAtPos(board, at, evenUnderCoin))
        doEffectHoneyPuddleAtPos(board, at, power);
}

void SpecialCoverLogic::specialCoverAtPos(GameBoardLogic& board, IntCoord at, CoverHit hit)
{
    if (!board.isUsed(at))
        return;
    const bool reachesAround = hit.around != Around::None;
    // With no hit recorded at this cell, the fences of its neighbours are not tried either, even
    // if the hit reaches around.
    if (!board.sideEffects.empty(at)) {
        specialCoverFenceAtPos(board, at, hit.power);
        if (reachesAround)
            specialCoverAroundFenceAtPos(board, at, hit.power);
    }
    // This must stay ahead of effectBlockerAt, which changes the item: whether the hit spreads is
    // decided on the item as it was before the hit.
    if (reachesAround && canEffectAround(board.items[at]))
        tryEffectSpecialAround(board, at, hit);
    // Gold has to reach plain items too, so spreadGold skips the test for something to damage.
    if (hit.spreadGold || canBeEffectBySpecialAt(board.items[at]))
        effectBlockerAt(board, at, hit);
}

void SpecialCoverLogic::specialCoverFenceAtPos(GameBoardLogic& board, IntCoord at, float power)
{
    if (!board.isUsed(at))
        return;
    for (const TileSide side : kTileSides) {
        if (!damage::canBreakFence(board, at, side))
            continue;
        board.subItemEffectSide(at, side, false);
        ScoreCountLogic::addScoreToTotal(board, scaled(kFencePoints, power));
        damage::breakFence(board, at, side);
    }
}

void SpecialCoverLogic::specialCoverAroundFenceAtPos(GameBoardLogic& board, IntCoord at, float power)
{
    // The neighbour may lie off the board; specialCoverFenceAtPos returns early for it.
    for (const TileSide side : kTileSides)
        specialCoverFenceAtPos(board, at + stepAcross(side), power);
}

void SpecialCoverLogic::doEffectRafflesia(GameBoardLogic& board, IntCoord at, RafflesiaHits& hits)
{
    const IntCoord root = damage::rafflesiaRoot(board, at);
    // Plants are keyed by their root, so hits on two quarters of one plant count as one. The
    // quarter itself is passed on, because the score is shown there.
    if (!root.isNone() && hits.insert(root).second)
        damage::growRafflesia(board, at);
}

void SpecialCoverLogic::effectBlockerAt(GameBoardLogic& board, IntCoord at, CoverHit hit)
{
    if (!board.isUsed(at) || board.items[at].isEmpty)
        return;
    const GameItemData& item = board.items[at];
    const int points = hit.noScore ? 0 : scaled(damage::kBlockerPoints, hit.power);
    // The order of this chain is the order of protection: one call damages only the first obstacle
    // found. An item with a lock and 2 layers of snow loses a lock and keeps both layers.
    if (item.hasLock())
        damage::breakLock(board, at, points);
    else if (!item.dandelion.empty())
        damage::growDandelion(board, at, 1);
    else if (item.snowLevel > 0)
        damage::breakSnow(board, at, 1, points);
    else if (item.venomLevel > 0)
        damage::killVenom(board, at, points);
    else if (item.digGroundLevel > 0 || item.digJewelLevel > 0)
        damage::hitDigBlock(board, at, hit.power, hit.keepDig, hit.noScore);
    else
        hitBareItem(board, at, hit);
}

bool SpecialCoverLogic::_canEffectLightUpAt(const GameBoardLogic& board, IntCoord at, bool evenUnderCoin)
{
    // isFloorExposed has to precede the read of the cell, because it holds the isUsed test.
    return hasIceFloors(board.modeId) && isFloorExposed(board, at, evenUnderCoin) && board.cells[at].lightUpLevel > 0;
}

bool SpecialCoverLogic::_canEffectSandAtPos(const GameBoardLogic& board, IntCoord at, bool /*evenUnderCoin*/)
{
    return isFloorExposed(board, at, false) && board.cells[at].sandLevel > 0;
}

bool SpecialCoverLogic::_canEffectHoneyPuddleAtPos(const GameBoardLogic& board, IntCoord at, bool evenUnderCoin)
{
    return isFloorExposed(board, at, evenUnderCoin) && board.cells[at].honeyPuddle != TileConst::None;
}
