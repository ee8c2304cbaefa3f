/*
 * Carries out the damage to a single floor, cover or blocker, once a caller has decided that it is
 * hit. Levels and counters drop at once, while an item that dies is only marked as Destroying and
 * keeps its cell until the last tick of its queued action, run by runLogicAction. That action
 * knows the outcome only from what is stored in it here, such as `value`, `level` or `count`. Most
 * functions rely on the caller's checks and lower their counters without testing them.
 */
#include "board/rules/destroy/Damage.h"

#include "board/rules/RuleTools.h"
#include "board/rules/mechanics/GameExtandPlayLogic.h"

#include <algorithm>

using Kind = GameItemActionType;

namespace damage {
namespace {

constexpr int kGrowthPoints = 400;
constexpr int kRafflesiaPoints = 500;

constexpr int kInstantFrames = 1;
constexpr int kItemFrames = 12;
constexpr int kLayerFrames = 16;
constexpr int kBlackBallDeathFrames = 30;
constexpr int kFurballFrames = 35;
constexpr int kGoldFrames = 10000;

// Returns the queued action so that the caller can fill in its fields.
GameBoardActionDataSet& queueFloorChange(GameBoardLogic& board, Kind kind, IntCoord at)
{
    board.cells[at].needViewUpdate = true;
    board.items[at].needViewUpdate = true;
    return queueDestroy(board, kind, GameBoardActionDataSet::kHandshakeFrames, at);
}

// The actions clear a cell only if its item still has this status, which spares a new item that
// has fallen in meanwhile.
void startDestroying(GameItemData& item)
{
    item.addItemStatus(GameItemStatusType::Destroying);
}

} // namespace

void meltIce(GameBoardLogic& board, IntCoord at)
{
    // The action gets the level before the hit: ice at 3 stores 3 and drops to 2. The count for
    // the display below is read after the drop.
    queueFloorChange(board, Kind::IceDec, at).value = board.cells[at].lightUpLevel--;
    if (board.modeId == GameModeId::LightUp)
        board.hud().setTargetNumber(orders::kLightUp, board.getLightUpCount(), board.getGameItemWorldPosInView(at), 0);
}

void removeHoneyPuddle(GameBoardLogic& board, IntCoord at)
{
    board.cells[at].honeyPuddle = TileConst::None;
    // The honey order is not counted here but on the last tick of this action.
    queueFloorChange(board, Kind::HoneyPuddleDec, at);
}

void removeSand(GameBoardLogic& board, IntCoord at)
{
    --board.cells[at].sandLevel;
    board.cells[at].needViewUpdate = true;
    queueDestroy(board, Kind::SandDec, kLayerFrames, at);
    // Sand has no logic step of its own among the actions, so its order is counted right away.
    board.tryDoOrderList(at, orders::kSand);
}

bool canBreakFence(const GameBoardLogic& board, IntCoord at, TileSide side)
{
    return board.cells[at].fence.isBreakable(side) && board.sideEffects.has(at, side);
}

void breakFence(GameBoardLogic& board, IntCoord at, TileSide side)
{
    GameBoardData& cell = board.cells[at];
    GameBoardActionDataSet& action = queueDestroy(board, Kind::FenceDec, GameBoardActionDataSet::kHandshakeFrames, at);
    // The level must be read before doBreak. A stored level of 1 tells the action that the fence
    // side is gone, and blockChanged is then set on its last tick.
    action.level = cell.fence.getSideLevel(side);
    action.value = toInt(side);
    cell.fence.doBreak(side);
    cell.needViewUpdate = true;
}

void spreadGold(GameBoardLogic& board, IntCoord at)
{
    if (!board.cells[at].hasGoldFloor)
        queueGameAction(board, Kind::GoldFloor, kGoldFrames, at);
}

void breakLock(GameBoardLogic& board, IntCoord at, int points)
{
    // The item is not marked as Destroying, as it outlives its lock. When the action ends, the
    // cell is checked again for matches and falling.
    --board.items[at].lockCount;
    board.addScoreAction(points, at);
    queueDestroy(board, Kind::LockDec, kLayerFrames, at);
}

void removeGreyFurball(GameBoardLogic& board, IntCoord at, int points)
{
    board.items[at].removeFurball();
    board.tryDoOrderList(at, orders::kGreyFurball);
    board.addScoreAction(points, at);
    // The cell is rechecked on the action's first tick, so the item need not wait for the whole
    // animation.
    queueDestroy(board, Kind::GreyFurballDestroy, kFurballFrames, at);
}

void growDandelion(GameBoardLogic& board, IntCoord at, int hits)
{
    // Without a gained level there is neither score nor action. Two gained levels pay 2 * 400 =
    // 800.
    if (const int gained = board.items[at].dandelion.levelup(hits)) {
        board.addScoreAction(gained * kGrowthPoints, at);
        queueDestroy(board, Kind::DandelionLevelup, kInstantFrames, at).value = gained;
    }
}

void breakSnow(GameBoardLogic& board, IntCoord at, int hits, int pointsPerLayer)
{
    GameItemData& item = board.items[at];
    // Hits beyond the last layer are dropped and not paid: 5 hits on 2 layers take 2.
    const int layers = std::min(item.snowLevel, hits);
    item.snowLevel -= layers;
    if (item.snowLevel == 0) {
        startDestroying(item);
        board.tryDoOrderList(at, orders::kSnow);
    }
    board.addScoreAction(layers * pointsPerLayer, at);
    // The value is the number of the last layer taken, not the level before the hit. Snow at 3 hit
    // once leaves 2 and stores 3; when nothing is left it stores 1, which is what makes the action
    // clear the cell.
    queueDestroy(board, Kind::SnowDec, kLayerFrames, at).value = item.snowLevel + 1;
}

void killVenom(GameBoardLogic& board, IntCoord at, int points)
{
    --board.items[at].venomLevel;
    // A single hit kills the venom, so there is no test for a remaining level.
    startDestroying(board.items[at]);
    board.tryDoOrderList(at, orders::kVenom);
    board.addScoreAction(points, at);
    queueDestroy(board, Kind::VenomDec, kLayerFrames, at);
}

void hitCoin(GameBoardLogic& board, IntCoord at, int pointsIfLast)
{
    GameItemData& item = board.items[at];
    GameBoardActionDataSet& action = queueDestroy(board, Kind::CoinDec, kItemFrames, at);
    // Stores the level before the hit. A coin at 2 stores 2 and pays nothing; the next hit stores
    // 1, pays, and lets the action count and clear the coin.
    action.value = item.coinLevel--;
    action.forTarget = board.checkOrderList(at, orders::kCoin);
    if (item.coinLevel == 0) {
        startDestroying(item);
        board.addScoreAction(pointsIfLast, at);
    }
}

void breakHoneyJar(GameBoardLogic& board, IntCoord at)
{
    startDestroying(board.items[at]);
    board.addScoreAction(kBlockerPoints, at);
    // When this action ends it leaves a honey puddle in the cell and then clears the jar.
    queueDestroy(board, Kind::HoneyJarDec, kItemFrames, at);
}

void hitBlackBall(GameBoardLogic& board, IntCoord at, int hits, int points)
{
    GameItemData& item = board.items[at];
    // Life stops at 0, because the action clears the cell only when its count is exactly 0. A ball
    // with 2 lives hit 3 times dies with a count of 0.
    item.blackBallLife = std::max(item.blackBallLife - hits, 0);
    item.blackBallStep = board.movesUsed;
    const bool dies = item.blackBallLife == 0;
    if (dies)
        startDestroying(item);
    board.addScoreAction(points, at);
    queueDestroy(board, Kind::BlackCuteBallDec, dies ? kBlackBallDeathFrames : kInstantFrames, at).count =
        item.blackBallLife;
}

void upgradeRoost(GameBoardLogic& board, IntCoord at, int hits, bool noScore)
{
    GameItemData& item = board.items[at];
    const int levelBefore = item.roostLevel;
    for (int hit = 0; hit < hits; ++hit)
        item.roostUpgrade();
    // The gain is measured from the level itself, so upgrades that leave it unchanged bring no
    // score and no action. With noScore the action is still queued.
    if (const int gained = item.roostLevel - levelBefore) {
        board.addScoreAction(noScore ? 0 : gained * kGrowthPoints, at);
        queueDestroy(board, Kind::RoostUpgrade, kInstantFrames, at).value = gained;
    }
}

void hitDigBlock(GameBoardLogic& board, IntCoord at, float power, bool keepDig, bool noScore)
{
    GameItemData& item = board.items[at];
    if (!item.digHittable)
        return;
    // Closes the block to further hits unless keepDig is set. The layer's action opens it again
    // partway through its countdown, before the animation is over.
    item.digHittable = keepDig;
    if (item.digGroundLevel > 0)
        GameExtandPlayLogic::decreaseDigGround(board, at, power, noScore);
    else
        GameExtandPlayLogic::decreaseDigJewel(board, at, power, noScore);
}

IntCoord rafflesiaRoot(const GameBoardLogic& board, IntCoord at)
{
    if (!board.isUsed(at) || board.items[at].rafflesia.empty())
        return {};
    // The quarter's offset is the item's own data, which need not lead to a whole plant.
    const IntCoord root = at - board.items[at].rafflesia.getOffset();
    // Each quarter must be on the board and of the type that belongs at its offset. One missing or
    // foreign quarter makes the result none, so a cut plant cannot grow.
    const bool isWhole = std::ranges::all_of(Rafflesia::kQuarters, [&](Rafflesia::Type quarter) {
        const GameItemData* item = board.items.find(root + Rafflesia::offsetOf(quarter));
        return item && item->rafflesia.getType() == quarter && !item->rafflesia.empty();
    });
    return isWhole ? root : IntCoord{};
}

void growRafflesia(GameBoardLogic& board, IntCoord at)
{
    const IntCoord root = rafflesiaRoot(board, at);
    if (root.isNone())
        return;
    Rafflesia& plant = board.items[root].rafflesia;
    // Only the root's data is levelled, and the action looks there to see whether the plant is
    // ripe.
    plant.levelup();
    // The root is marked, whichever quarter was hit: the growth's action, at the root, is what marks it idle again, so
    // a mark on another quarter would stay for good and hold that cell.
    startDestroying(board.items[root]);
    board.addScoreAction(kRafflesiaPoints, at);
    // The state is stored now, because a later hit may raise the plant again before this action
    // ends.
    queueDestroy(board, Kind::RafflesiaLevelup, kItemFrames, root).level = toInt(plant.getState());
}

void clearRafflesia(GameBoardLogic& board, IntCoord root)
{
    for (const Rafflesia::Type quarter : Rafflesia::kQuarters) {
        const IntCoord at = root + Rafflesia::offsetOf(quarter);
        const GameItemData* item = board.items.find(at);
        // Each quarter is tested by itself, so unlike in rafflesiaRoot a missing one does not stop
        // the rest. The type test spares a cell that holds a different quarter, such as part of
        // another plant.
        if (item && item->rafflesia.getType() == quarter && !item->rafflesia.empty())
            board.checkRafflesia(at, Rafflesia::Type::None);
    }
    board.setNeedCheckFalling();
}

} // namespace damage
