/*
 * Decides whether the board still has a move and, if not, finds a new order of its items that has
 * one. Possible places for a move are collected and shuffled, an Arrangement is built for one
 * after another, and the first whose items pass the move check is taken. tryRefresh puts those
 * items on the board at once, while runRefreshAction must follow to queue the flights and bring
 * each item's stored position up to date.
 */
#include "board/rules/refresh/RefreshItemLogic.h"

#include "board/model/GameBoardLogic.h"
#include "board/rules/refresh/Arrangement.h"
#include "board/rules/refresh/Shuffle.h"
#include "board/rules/swap/SwapItemLogic.h"

namespace {

constexpr int kFlightFrames = 55;

/// The places where a move can be prepared, in random order.
struct Areas {
    std::vector<SwapArea> swapAreas;
    std::vector<SpecialSwapArea> specialAreas;
};

Areas getProcessedGameBoard(GameBoardLogic& board)
{
    using enum SwapArea::Shape;
    using enum TileSide;
    Areas areas;
    for (const IntCoord at : board.items.positions()) {
        for (const SwapArea::Shape shape : {T, L, RL, I})
            for (const TileSide direction : {Left, Right, Up, Down})
                if (const SwapArea area(at, shape, direction); area.isValide(board))
                    areas.swapAreas.push_back(area);
        // Two directions are enough, since the pair with the neighbour above or to the left was
        // already met from that neighbour.
        for (const TileSide direction : {Down, Right})
            if (const SpecialSwapArea area(at, direction); area.isValide(board))
                areas.specialAreas.push_back(area);
    }
    // Both shuffles draw from the board's generator, so their order and number are part of what a
    // seed reproduces.
    shuffleWith(*board.random, areas.swapAreas);
    shuffleWith(*board.random, areas.specialAreas);
    return areas;
}

bool hasSpecialsToCombine(const GameBoardLogic& board)
{
    // One colour bomb is enough because it can pair with an ordinary coloured item; other specials
    // need a second one.
    return std::ranges::any_of(board.items, &GameItemData::isColorBomb) ||
           std::ranges::count_if(board.items, isSpecial, &GameItemData::special) >= 2;
}

/// The items of the arrangement, when they leave a move. They are tried on the board, which then gets its own back.
std::optional<Grid<GameItemData>> itemsWithAMove(GameBoardLogic& board, const std::optional<Arrangement>& arrangement)
{
    if (!arrangement)
        return std::nullopt;
    Grid<GameItemData> items = arrangement->buildItems();
    // The move check works on the board itself, so the new items are swapped in for its duration.
    // Nothing may return between the two swaps, or the board would keep a trial arrangement.
    std::swap(board.items, items);
    const bool hasMove = !RefreshItemLogic::checkNeedRefresh(board, -1);
    std::swap(board.items, items);
    return hasMove ? std::optional(std::move(items)) : std::nullopt;
}

/// Those of the first arrangement that leaves a move. One whose prepared move does not work is passed over.
std::optional<Grid<GameItemData>> findNewItems(GameBoardLogic& board)
{
    const Areas areas = getProcessedGameBoard(board);
    // Counted once from the untouched board; each arrangement works on its own copy.
    const RefreshableItems pool(board.items);
    for (const SwapArea& area : areas.swapAreas)
        if (auto items = itemsWithAMove(board, Arrangement::tryWithSwapArea(board, pool, area)))
            return items;
    if (hasSpecialsToCombine(board))
        for (const SpecialSwapArea& area : areas.specialAreas)
            if (auto items = itemsWithAMove(board, Arrangement::trySpecialSwapArea(board, pool, area)))
                return items;
    return std::nullopt;
}

} // namespace

bool RefreshItemLogic::checkNeedRefresh(GameBoardLogic& board, int rowLimit)
{
    // Zero and negative limits both mean the whole board.
    return !SwapItemLogic::hasPossibleSwap(board, rowLimit >= 1 ? rowLimit : board.items.rowCount());
}

bool RefreshItemLogic::tryRefresh(GameBoardLogic& board)
{
    std::optional<Grid<GameItemData>> items = findNewItems(board);
    if (items)
        board.replaceGameItemMap(std::move(*items));
    return items.has_value();
}

int RefreshItemLogic::runRefreshAction(GameBoardLogic& board, bool asProp, const std::function<void()>& onDone)
{
    for (const IntCoord at : board.items.positions()) {
        GameItemData& item = board.items[at];
        ActionPtr flight =
            GameBoardActionDataSet::create(GameItemActionType::RefreshFlight, kFlightFrames, at, item.position());
        // Set before the flight is moved into a list, after which this pointer no longer owns it.
        flight->state = ActionState::Pass;
        if (asProp)
            board.addPropAction(std::move(flight));
        else
            board.addGameAction(std::move(flight)).onDone = onDone;
        // Must come after the flight is created, which takes the old position as its start. Items
        // that kept their cell get a flight too, so the count returned covers the whole grid.
        item.setPosition(at);
    }
    return board.items.rowCount() * kBoardCols;
}
