// The part of BombItemLogic that deals a colour bomb's hits.

#include "board/rules/bomb/BombItemLogic.h"

#include "board/rules/RuleTools.h"
#include "board/rules/destroy/Damage.h"
#include "board/rules/score/ScoreCountLogic.h"

using enum AnimalTypeConfig;
using Kind = GameItemActionType;
using Status = GameItemStatusType;

namespace {

constexpr int kTakenPopupFrames = 10;
constexpr int kTakenFrames = 20;
constexpr int kSpreadFramesPerTarget = 5;
constexpr int kWaveFramesPerCell = 5;

int pointsOf(GameItemType type, float power)
{
    // The product is cut, not the factor: a base of 10 at power 2.5 gives 25, where an ordinary
    // bomb hit would give 20.
    return scaled(ScoreCountLogic::getItemDestroyBaseScore(type), power);
}

/// A colour bomb that has a colour is among its own targets until its plan has spent it. A bomb that has fallen into
/// the cell of a spent one is not, and goes as any other target.
bool isOwnBomb(const GameBoardLogic& board, IntCoord at, IntCoord bird)
{
    return at == bird && board.items[at].isColorBomb() && board.destructionPlans.any([&](const auto& plan) {
        return plan.cellA == bird && plan.is(Kind::ColorClear);
    });
}

// An item that is only marked as hit is counted for the orders by the destroy step.

void takeRestingItem(GameBoardLogic& board, IntCoord at, IntCoord bird, float power)
{
    GameItemData& item = board.items[at];
    // Lines, wraps and butterflies are only marked, so that the destroy step can set them off.
    // They get no points here.
    if (isSpecial(item.special) && !item.isColorBomb())
        return item.addItemStatus(Status::Hit);
    if (item.isOneOf(GameItemType::Animal, GameItemType::Crystal))
        board.addScoreAction(pointsOf(item.itemType, power), at, kTakenPopupFrames);
    // Anything that is not an animal, crystals included, also leaves through the destroy step;
    // only plain animals and colour bombs get the action below.
    if (item.itemType != GameItemType::Animal)
        return item.addItemStatus(Status::Hit);

    GameBoardActionDataSet& action = queueDestroy(board, Kind::DeletedByColorBomb, kTakenFrames, at, bird);
    action.state = ActionState::Animal;
    // The order is counted here because the item skips the Hit status and goes straight to
    // Destroying.
    action.forTarget = board.tryDoOrderList(at, orders::animal(item.color), 1, 0, Status::Hit);
    action.value = toInt(item.color);
    action.isOwnBomb = isOwnBomb(board, at, bird);
    item.addItemStatus(Status::Destroying);
}

void takeFallingItem(GameBoardLogic& board, IntCoord at, float power)
{
    GameItemData& item = board.items[at];
    item.addItemStatus(Status::Hit);
    // A falling line or wrap keeps its move and is just marked. Everything else is scored as an
    // animal, whatever its type, and stopped where it is.
    if (isLine(item.special) || item.special == Wrap)
        return;
    board.addScoreAction(pointsOf(GameItemType::Animal, power), at);
    item.isSettled = true;
    item.fallSpeed = 0;
    forgetMove(item);
}

/// The item goes when the wave from `origin` reaches it.
void sweepAway(GameBoardLogic& board, IntCoord at, IntCoord origin, float power)
{
    GameItemData& item = board.items[at];
    const bool isRare = item.isOneOf(GameItemType::Crystal, GameItemType::Balloon);
    // The wave spreads by 5 frames per step, so an item 3 steps from the origin goes after 15
    // frames, and its points appear at the same moment.
    const int delay = kWaveFramesPerCell * stepsBetween(at, origin);
    board.addScoreAction(pointsOf(isRare ? item.itemType : GameItemType::Animal, power), at, float(delay));

    GameBoardActionDataSet& action = queueDestroy(board, Kind::DeletedByColorColor, delay, at, origin);
    action.state = ActionState::Animal;
    action.power = power;
    forgetMove(item);
    // Covers and the light-up floor are hit at once, without waiting for the wave. Gold spreads
    // only if the origin cell has a gold floor.
    SpecialCoverLogic::specialCoverAtPos(board, at, {.power = power, .spreadGold = board.cells[origin].hasGoldFloor});
    SpecialCoverLogic::specialCoverLightUpAtPos(board, at, power);
}

void hitWithTwoColorBombs(GameBoardLogic& board, IntCoord at, IntCoord origin, float power)
{
    const GameItemData& item = board.items[at];
    const CoverHit coverHit{.around = Around::All, .power = power};
    // The first branch that fits decides, so their order matters. An item that these bombs cannot
    // cover passes the hit to its blocker, or else just to the floor. Further down, a cover
    // shields what is under it: a covered coin loses no level in this hit.
    if (!item.isItemCanBeCoverByBirdBrid()) {
        if (item.isBlockerCanBeCoverByBirdBrid())
            SpecialCoverLogic::specialCoverAtPos(board, at, coverHit);
        else
            SpecialCoverLogic::specialCoverLightUpAtPos(board, at, power);
    } else if (!item.dandelion.empty()) {
        damage::growDandelion(board, at, 1);
    } else if (item.isItemCanBeEliminateByBridBird()) {
        sweepAway(board, at, origin, power);
    } else if (item.hasCover()) {
        SpecialCoverLogic::specialCoverAtPos(board, at, coverHit);
    } else if (item.coinLevel > 0) {
        board.addScoreAction(pointsOf(GameItemType::Coin, power), at);
        damage::hitCoin(board, at, 0);
    } else if (item.blackBallLife > 0) {
        damage::hitBlackBall(board, at, 1, scaled(damage::kBlackBallPoints, power));
    }
}

} // namespace

bool BombItemLogic::isItemTypeCanBeEliminateByBird(const GameBoardLogic& board, IntCoord at)
{
    return board.isUsed(at) && board.items[at].canBeEliminateByBirdAnimal();
}

void BombItemLogic::tryCoverByBird(GameBoardLogic& board, IntCoord at, IntCoord bird, float power)
{
    if (!isItemTypeCanBeEliminateByBird(board, at))
        return;
    // An item that is neither at rest nor falling, such as one already being destroyed, is left
    // alone.
    if (board.items[at].isAtRest())
        takeRestingItem(board, at, bird, power);
    else if (board.items[at].status == Status::Falling)
        takeFallingItem(board, at, power);
}

void BombItemLogic::setSignOfBombResWithBirdSpread(GameBoardLogic& board, IntCoord bird, AnimalTypeConfig kind,
                                                   const std::vector<IntCoord>& targets)
{
    // A plain kind or another colour bomb turns nothing into a special, so no target is planned or
    // marked.
    if (!isSpecial(kind) || kind == ColorBomb)
        return;
    const Kind plan = isLine(kind)   ? Kind::ColorLineTarget
                      : kind == Wrap ? Kind::ColorWrapTarget
                                     : Kind::ColorButterflyTarget;
    for (int index = 0; const IntCoord target : targets) {
        // The targets change one after another: the first plan gets 1 frame, the second 6, the
        // third 11.
        queuePlan(board, plan, 1 + kSpreadFramesPerTarget * index, target, bird).value = index;
        ++index;
        GameItemData& item = board.items[target];
        // A target under a brown furball still gets its plan but no mark, so tryBombWithBombRes
        // will pass it over.
        item.bombSource = item.furballType == GameItemFurballType::Brown ? IntCoord{} : bird;
        // Or-assignment keeps a mark that another butterfly may have left.
        item.isButterflyTarget |= kind == Butterfly;
    }
}

bool BombItemLogic::tryBombWithBombRes(GameBoardLogic& board, IntCoord bird, float power)
{
    const std::vector<IntCoord> marked =
        board.findItems([&](const GameItemData& item) { return item.bombSource == bird; });
    if (marked.empty())
        return false;

    const IntCoord at = marked.front();
    // Handles at most one item per call. While the first marked item moves, nothing happens and
    // the result is still true, so the caller has to call again until it gets false.
    if (board.items[at].isAtRest()) {
        // The mark goes before the hit, whatever the hit does, so the next call moves on to
        // another item.
        board.items[at].bombSource = {};
        SpecialCoverLogic::specialCoverLightUpAtPos(board, at, power);
        tryCoverByBird(board, at, bird, power);
        SpecialCoverLogic::specialCoverAtPos(
            board, at, {.around = Around::All, .power = power, .spreadGold = board.cells[bird].hasGoldFloor});
    }
    return true;
}

void BombItemLogic::tryCoverByBirdBird(GameBoardLogic& board, IntCoord origin, float power)
{
    // One record serves the whole sweep, so the hits on all plants are gathered together.
    RafflesiaHits grown;
    for (const IntCoord at : board.cells.positions()) {
        if (!board.isUsed(at))
            continue;
        board.sideEffects.add(at, TileSide::All);
        // Only the root cell makes this call, so a plant that fills several cells is not grown
        // once for each of them.
        if (board.items[at].rafflesia.isRoot())
            SpecialCoverLogic::doEffectRafflesia(board, at, grown);
        // A power of 0 stands for 1, as it would otherwise wipe out the points.
        hitWithTwoColorBombs(board, at, origin, power == 0 ? 1 : power);
    }
}
