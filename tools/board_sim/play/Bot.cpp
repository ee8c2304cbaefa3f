/*
 * Chooses a swap among those that the board's rules find possible. Each move gets a worth, made up
 * from the cells it would clear, their neighbours and the length of the run, and one of the moves
 * with the highest worth is drawn at random. The random style gives every move the same worth, so
 * the same loop and the same draw serve both styles.
 */
#include "tools/board_sim/play/Bot.h"

#include "board/model/GameBoardLogic.h"
#include "board/rules/swap/SwapItemLogic.h"

namespace {

// What the greedy bot thinks things are worth.
constexpr int kPerItem = 1;
constexpr int kPerExtraItem = 6; ///< beyond three in a run, which makes a special
constexpr int kPerSpecial = 8;
constexpr int kPerCombination = 40;
constexpr int kPerObstacle = 3;
constexpr int kPerTarget = 6;

bool isOrdered(const GameBoardLogic& board, OrderKey key)
{
    return std::ranges::any_of(
        board.orderList, [key](const GameItemOrderData& order) { return order.key() == key && order.remaining() > 0; });
}

// Looks through the cells of the column with smaller row numbers, since clearing below an
// ingredient brings it down.
bool isUnderIngredient(const GameBoardLogic& board, IntCoord at)
{
    for (int row = 0; row < at.row; ++row)
        if (board.items[{row, at.col}].itemType == GameItemType::Ingredient)
            return true;
    return false;
}

int worthOfHitting(const GameItemData& neighbour)
{
    using enum GameItemType;
    if (neighbour.isOneOf(DigJewel, Venom, Rafflesia))
        return kPerTarget;
    const bool isObstacle = neighbour.isOneOf(Snow, Coin, DigGround, HoneyJar, BlackCuteBall) || neighbour.hasFurball();
    return isObstacle ? kPerObstacle : 0;
}

/// Of matching `item` in the cell `at`.
int worthOfClearing(const GameBoardLogic& board, IntCoord at, const GameItemData& item)
{
    const GameBoardData& cell = board.cells[at];
    // Each condition that holds adds 1, so a cell can serve several targets. A plain item of an
    // ordered colour on a lit cell is worth 1 + 2 * 6 = 13 before its neighbours are counted.
    const int targets = (cell.lightUpLevel > 0) + (cell.honeyPuddle != TileConst::None) + isUnderIngredient(board, at) +
                        isOrdered(board, orders::animal(item.color));
    int worth = kPerItem + targets * kPerTarget + item.hasLock() * kPerObstacle + isSpecial(item.special) * kPerSpecial;
    for (const TileSide side : kTileSides)
        if (const GameItemData* neighbour = board.items.find(at + stepAcross(side)))
            worth += worthOfHitting(*neighbour);
    return worth;
}

Swap swapOf(const PossibleMove& move)
{
    // The last cell listed is the one that is swapped, one step along the move's direction.
    return {move.cells.back(), move.cells.back() + move.direction};
}

int worthOf(const GameBoardLogic& board, const PossibleMove& move)
{
    // A move of two cells is a combination rather than a run, and gets a flat worth.
    if (move.cells.size() == 2)
        return kPerCombination;
    const auto [from, to] = swapOf(move);
    int worth = (int(move.cells.size()) - 3) * kPerExtraItem;
    int gold = 0;
    for (const IntCoord source : move.cells) {
        // The swapped item is cleared where it lands, so its worth is taken with the cell `to`;
        // the others stay in their own cells.
        const IntCoord at = source == from ? to : source;
        worth += worthOfClearing(board, at, board.items[source]);
        gold += board.cells[at].hasGoldFloor;
    }
    // A match that touches gold spreads it to its other cells: four cells of which one is gold add
    // 3 * 6 = 18. With no gold among them, or all of them gold, nothing is added.
    return worth + (gold > 0 ? int(move.cells.size()) - gold : 0) * kPerTarget;
}

} // namespace

std::optional<Bot::Style> Bot::styleNamed(std::string_view name)
{
    if (name == "random")
        return Style::Random;
    if (name == "greedy")
        return Style::Greedy;
    return {};
}

std::optional<Swap> Bot::choose(GameBoardLogic& board)
{
    std::vector<Swap> best;
    int bestWorth = 0;
    for (const PossibleMove& move : SwapItemLogic::calculatePossibleSwap(board)) {
        // At worth 0 every move ties with the starting bestWorth, so the random style keeps them
        // all.
        const int worth = _style == Style::Greedy ? worthOf(board, move) : 0;
        if (worth > bestWorth) {
            bestWorth = worth;
            best.clear();
        }
        if (worth == bestWorth)
            best.push_back(swapOf(move));
    }
    if (best.empty())
        return {};
    // The upper bound is included in the draw, hence the size less 1.
    return best[_random.rand(0, int(best.size()) - 1)];
}
