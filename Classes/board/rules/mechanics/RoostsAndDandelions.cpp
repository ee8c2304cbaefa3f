/*
 * Spreads two kinds of carrier over the plain animals of the board: a roost that can fly recolours
 * them, and a ripe dandelion copies its carrier onto them. Both change the items at once, then
 * queue an action whose `cellsA` lists the chosen cells for the board to show. Candidates are
 * looked up again for each carrier, so a later one sees what the earlier ones changed. Both quotas
 * come from `board.roosts`, but by different keys.
 */
#include "board/rules/mechanics/MechanicTools.h"

namespace {

constexpr int kReplaceFrames = 1000;
constexpr int kDefaultDandelionQuota = 3;

/// The cells of the bare plain animals whose colour passes the test.
template <class Predicate>
std::vector<IntCoord> findConvertible(const GameBoardLogic& board, Predicate takesColour)
{
    return board.findItems(
        [&](const GameItemData& item) { return item.isNormalAnimal() && isBare(item) && takesColour(item.color); });
}

// A kind that the table lacks gives 0: the roost is still reset and its action still queued, but
// no animal changes.
int roostQuota(const GameBoardLogic& board, const GameItemData& roost)
{
    const auto entry = std::ranges::find(board.roosts, roost.roostKind, &Roost::color);
    return entry != board.roosts.end() ? entry->count : 0;
}

/// From the most exact entry of the level's table.
int dandelionQuota(const GameBoardLogic& board, const GameItemData& carrier)
{
    // Tries (type, colour), (type, 0), (0, colour) and (0, 0) in that order, so 0 in an entry fits
    // anything and the type outweighs the colour. For a carrier of type 2 and colour 3, an entry
    // (2, 0) wins over (0, 3).
    for (const int itemType : {toInt(carrier.itemType), 0})
        for (const int color : {toInt(carrier.color), 0})
            for (const Roost& entry : board.roosts)
                if (entry.itemType == itemType && entry.color == color)
                    return entry.count;
    return kDefaultDandelionQuota;
}

/// A special spreads over its own colour, a colour bomb over any, and every other item over the other colours.
bool dandelionTakes(const GameItemData& carrier, AnimalTypeConfig colour)
{
    if (carrier.isColorBomb())
        return true;
    if (isSpecial(carrier.special))
        return colour == carrier.color;
    // An item without a colour spreads over any colour.
    return !isColor(carrier.color) || colour != carrier.color;
}

void turnInto(GameBoardLogic& board, IntCoord at, const GameItemData& carrier)
{
    GameItemData& item = board.items[at];
    item.itemType = carrier.itemType;
    item.changeItemType(carrier.color, carrier.special);
    item.coinLevel = carrier.coinLevel;
    item.snowLevel = carrier.snowLevel;
    item.blackBallLife = carrier.blackBallLife;
    // Comes last, so that the check sees the finished item.
    board.checkItemBlock(at);
}

} // namespace

int GameExtandPlayLogic::checkRoostReplace(GameBoardLogic& board, const Done& onDone)
{
    const std::vector<IntCoord> roosts = board.findItems(GameBoardLogic::canRoostFly);
    for (const IntCoord at : roosts) {
        GameItemData& roost = board.items[at];
        const auto colour = AnimalTypeConfig(roost.roostKind);
        // Animals that an earlier roost has recoloured count with their new colour here, so two
        // roosts of the same colour do not spend their quotas on the same animal.
        const std::vector<IntCoord> targets =
            pickCells(board, findConvertible(board, [&](AnimalTypeConfig other) { return other != colour; }),
                      roostQuota(board, roost));
        if (isColor(colour))
            for (const IntCoord target : targets)
                board.items[target].color = colour;
        roost.roostReset();
        queueMechanic(board, GameItemActionType::RoostReplace, onDone, at, {}, kReplaceFrames).cellsA = targets;
    }
    return int(roosts.size());
}

int GameExtandPlayLogic::flyDandelion(GameBoardLogic& board, const Done& onDone)
{
    int count = 0;
    const auto isRipe = [](const GameItemData& item) { return !item.dandelion.empty() && item.dandelion.isRipe(); };
    // An item that still has its dandelion is not bare, so a carrier waiting for its turn is not
    // overwritten by an earlier one.
    for (const IntCoord at : board.findItems(isRipe)) {
        GameItemData& carrier = board.items[at];
        // The reset makes a plain carrier bare, yet it does not become its own target, as it takes
        // only other colours.
        carrier.dandelion.reset();
        const std::vector<IntCoord> candidates =
            findConvertible(board, [&](AnimalTypeConfig colour) { return dandelionTakes(carrier, colour); });
        if (candidates.empty()) {
            carrier.needViewUpdate = true; // no action will show that it has started over
            continue;
        }

        const std::vector<IntCoord> targets = pickCells(board, candidates, dandelionQuota(board, carrier));
        for (const IntCoord target : targets)
            turnInto(board, target, carrier);
        carrier.roostReset();
        queueMechanic(board, GameItemActionType::DandelionReplace, onDone, at, {}, kReplaceFrames).cellsA = targets;
        // Counts queued actions, not ripe dandelions, because the caller gets one `onDone` for
        // each action.
        ++count;
    }
    return count;
}
