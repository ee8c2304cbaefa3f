/*
 * Builds a new order of the board's items around one prepared move, without touching the board. An
 * arrangement is a map from each cell to the cell its item comes from. The cells of the move are
 * filled first from a private copy of the pool, the other free cells take what is left, and then
 * accidental lines are found, marked and broken by exchanges. Cells of the prepared move are
 * barred from those exchanges, which keeps the move intact. Since items are read through the map
 * from the board itself, the board must stay unchanged until buildItems has copied them.
 */
#include "board/rules/refresh/Arrangement.h"

#include "board/model/GameBoardLogic.h"
#include "board/rules/refresh/Shuffle.h"

using enum AnimalTypeConfig;

namespace {

constexpr int kLineLength = 3;
constexpr std::array kAxes{stepAcross(TileSide::Right), stepAcross(TileSide::Down)};

constexpr unsigned bitOf(AnimalTypeConfig colour)
{
    // Colour 3 gives 8, for instance. ExchangeMap stores these bits in a uint8_t, so colour
    // numbers above 7 would not fit.
    return 1u << toInt(colour);
}

/// In ascending order.
std::vector<AnimalTypeConfig> coloursLeft(const RefreshableItems& pool)
{
    std::vector<AnimalTypeConfig> colours;
    for (int colour = 1; colour <= kColorCount; ++colour)
        if (pool.colorCounts[colour] > 0)
            colours.push_back(AnimalTypeConfig(colour));
    return colours;
}

/// None for an empty pool.
AnimalTypeConfig pickRandomPoolColor(RandomObject& random, const RefreshableItems& pool)
{
    // Each colour stands in the list once, however many items it has left, so the draw is between
    // colours and not between items.
    const std::vector<AnimalTypeConfig> colours = coloursLeft(pool);
    return colours.empty() ? None : colours[random.rand(0, int(colours.size()) - 1)];
}

/// The colour of the prepared line: that of its items that cannot move, else the most common. None when none will do,
/// as for an item that cannot move and has no colour to make a line with.
AnimalTypeConfig chooseLineColour(const GameBoardLogic& board, const RefreshableItems& pool,
                                  const std::vector<IntCoord>& line, unsigned excluded)
{
    std::optional<AnimalTypeConfig> given;
    // How many of the three cells still need an item from the pool. With one locked blue partner
    // it drops to 2, so two blue items in the pool are enough.
    int missing = kLineLength;
    for (const IntCoord at : line) {
        const GameItemData& item = board.items[at];
        if (isRefreshable(item))
            continue;
        // An item that stays put must have a real colour, and the same one as any other that stays
        // put.
        if (!isColor(item.color) || given.value_or(item.color) != item.color)
            return None;
        given = item.color;
        --missing;
    }
    if (given)
        return !(excluded & bitOf(*given)) && pool.count(*given) >= missing ? *given : None;

    AnimalTypeConfig best = None;
    // Starting at three rejects colours that cannot fill the line. The comparison lets a tie go to
    // the later colour: with counts 5, 7 and 7 for colours 1, 2 and 3, colour 3 wins.
    for (int most = kLineLength; const AnimalTypeConfig colour : coloursLeft(pool)) {
        if (!(excluded & bitOf(colour)) && pool.count(colour) >= most) {
            best = colour;
            most = pool.count(colour);
        }
    }
    return best;
}

} // namespace

RefreshableItems::RefreshableItems(const Grid<GameItemData>& items)
{
    for (const IntCoord at : items.positions()) {
        if (isRefreshable(items[at])) {
            cells.push_back(at);
            ++colorCounts[toInt(items[at].color)];
        }
    }
}

Arrangement::Arrangement(GameBoardLogic& board, const RefreshableItems& pool, std::vector<IntCoord> fixed)
    : _board(&board), _pool(pool), _fixed(std::move(fixed)), _freeCells(pool.cells)
{
    std::erase_if(_freeCells, [&](IntCoord at) { return isItemInFixedPositions(at); });
    // Every cell starts with its own item, so whatever is never assigned, such as a locked animal
    // or a colour bomb, stays where it is.
    for (const IntCoord at : _origins.positions())
        _origins[at] = at;
}

std::optional<Arrangement> Arrangement::tryWithSwapArea(GameBoardLogic& board, const RefreshableItems& pool,
                                                        const SwapArea& area)
{
    const std::vector line{area.mover, area.partner1, area.partner2};
    // Each round either returns or bars one more colour, so the loop ends when chooseLineColour
    // has none left. If items that cannot move dictate the colour, there is no second round.
    for (unsigned excluded = 0;;) {
        const AnimalTypeConfig colour = chooseLineColour(board, pool, line, excluded);
        if (colour == None)
            return {};

        // Built afresh for each colour, because placing items uses up the arrangement's pool.
        Arrangement result(board, pool, line);
        const bool placed = std::ranges::all_of(line, [&](IntCoord at) {
            return !isRefreshable(board.items[at]) || result.tryAssignItemWithColor(at, colour);
        });
        if (!placed || !result.spreadRemainingItems())
            return {};

        ExchangeMap map;
        const bool allMarked = result.getNeedExchangeMap(map);
        // The marks are acted on even if marking stopped early. A failed exchange gives up the
        // area, whereas a line that is left over only rules out the colour.
        if (!result.breakLines(map))
            return {};
        if (allMarked && !result.checkFailure())
            return result;
        excluded |= bitOf(colour);
    }
}

std::optional<Arrangement> Arrangement::trySpecialSwapArea(GameBoardLogic& board, const RefreshableItems& pool,
                                                           const SpecialSwapArea& area)
{
    // One attempt per area, without the retry over colours that tryWithSwapArea makes.
    Arrangement result(board, pool, {area.first, area.second});
    if (!result.placeSpecialPair(area) || !result.spreadRemainingItems())
        return {};
    ExchangeMap map;
    result.getNeedExchangeMap(map);
    if (!result.breakLines(map))
        return {};
    return result;
}

Grid<GameItemData> Arrangement::buildItems() const
{
    Grid<GameItemData> items;
    for (const IntCoord at : items.positions()) {
        items[at] = itemAt(at).copy();
        // The old cell is kept as the item's position, from which runRefreshAction later starts
        // its flight.
        items[at].setPosition(_origins[at]);
    }
    return items;
}

const GameItemData& Arrangement::itemAt(IntCoord at) const
{
    return _board->items[_origins[at]];
}

bool Arrangement::isItemInFixedPositions(IntCoord at) const
{
    return std::ranges::find(_fixed, at) != _fixed.end();
}

bool Arrangement::canExchange(IntCoord at) const
{
    // Tests the item that the arrangement has put in the cell, not the one on the board there.
    return isRefreshable(itemAt(at)) && !isItemInFixedPositions(at);
}

template <class Predicate>
bool Arrangement::tryAssignItem(IntCoord cell, Predicate fits)
{
    const auto found = std::ranges::find_if(_pool.cells, [&](IntCoord at) { return fits(_board->items[at]); });
    if (found == _pool.cells.end())
        return false;
    // The order matters: the cell is read before the erase invalidates the iterator, and the count
    // below finds the colour through the new origin.
    _origins[cell] = *found;
    _pool.cells.erase(found);
    --_pool.colorCounts[toInt(itemAt(cell).color)];
    return true;
}

bool Arrangement::tryAssignItemWithColor(IntCoord cell, AnimalTypeConfig colour)
{
    return tryAssignItem(cell, [&](const GameItemData& item) { return colour == None || item.color == colour; });
}

bool Arrangement::placeSpecialPair(const SpecialSwapArea& area)
{
    const bool firstIsBomb = itemAt(area.first).isColorBomb();
    const bool secondIsBomb = itemAt(area.second).isColorBomb();
    // Two colour bombs already form the pair, and neither is in the pool, so nothing has to be
    // placed.
    if (firstIsBomb && secondIsBomb)
        return true;
    if (!firstIsBomb && !secondIsBomb) {
        const auto hasSpecial = [](const GameItemData& item) { return isSpecial(item.special); };
        // The first call takes its item out of the pool, so the second has to find another
        // special.
        return tryAssignItem(area.first, hasSpecial) && tryAssignItem(area.second, hasSpecial);
    }
    const AnimalTypeConfig colour = pickRandomPoolColor(*_board->random, _pool);
    // The bomb stays in its cell; its neighbour receives an item of a colour that the pool still
    // has.
    return colour != None && tryAssignItemWithColor(firstIsBomb ? area.second : area.first, colour);
}

/// Lays the items out colour by colour over the free cells in random order.
bool Arrangement::spreadRemainingItems()
{
    shuffleWith(*_board->random, _freeCells);
    // Only ever counts down: each colour is used up before the next lower one begins. At 0 any
    // item would do, so the spread fails only when the pool is empty before the cells are full.
    int colour = kColorCount;
    return std::ranges::all_of(_freeCells, [&](IntCoord at) {
        while (colour > 0 && _pool.colorCounts[colour] == 0)
            --colour;
        return tryAssignItemWithColor(at, AnimalTypeConfig(colour));
    });
}

bool Arrangement::getNeedExchangeMap(ExchangeMap& map) const
{
    for (const IntCoord start : _origins.positions()) {
        const AnimalTypeConfig colour = itemAt(start).color;
        const auto continuesLine = [&](IntCoord at) {
            return _origins.contains(at) && itemAt(at).color == colour && canFormLine(itemAt(at));
        };
        // Looking only right and down finds each line of three once, from its first cell. A run of
        // four free cells counts as two overlapping lines and gets its first and second cells
        // marked.
        for (const IntCoord step : kAxes) {
            const std::array line{start, start + step, start + step * 2};
            if (!isColor(colour) || !std::ranges::all_of(line, continuesLine))
                continue;
            // The line may run through the prepared move or a locked item, so the first cell that
            // may change is taken. In an I-shaped area whose target got the line's colour, that is
            // the target.
            const auto spare = std::ranges::find_if(line, [&](IntCoord at) { return canExchange(at); });
            if (spare == line.end())
                return false;
            map[*spare] |= bitOf(colour);
        }
    }
    return true;
}

bool Arrangement::breakLines(const ExchangeMap& map)
{
    for (const IntCoord at : map.positions())
        if (map[at] != 0 && !tryExchangeItemColor(at, map[at]))
            return false;
    return true;
}

bool Arrangement::tryExchangeItemColor(IntCoord cell, unsigned avoidColors)
{
    // Takes the first item of another colour whose exchange leaves neither cell in a match. Both
    // ends are tested because either may complete a new line, and an exchange that fails is undone
    // before the next try.
    for (const IntCoord other : _origins.positions()) {
        const AnimalTypeConfig colour = itemAt(other).color;
        if (!isColor(colour) || (avoidColors & bitOf(colour)) || !canExchange(other))
            continue;
        std::swap(_origins[cell], _origins[other]);
        if (!checkMatchQuick(cell) && !checkMatchQuick(other))
            return true;
        std::swap(_origins[cell], _origins[other]);
    }
    return false;
}

AnimalTypeConfig Arrangement::getColorOfGameItem(IntCoord at) const
{
    // Cells off the board count as None, which ends a run at the edge.
    return _origins.contains(at) && itemAt(at).canBeCoverByMatch() ? itemAt(at).color : None;
}

bool Arrangement::checkMatchQuick(IntCoord at) const
{
    const AnimalTypeConfig colour = getColorOfGameItem(at);
    const auto countTowards = [&](IntCoord step) {
        int count = 0;
        while (getColorOfGameItem(at + step * (count + 1)) == colour)
            ++count;
        return count;
    };
    // None must be ruled out first: cells off the board are None too, so counting towards them
    // would never stop. Otherwise the cell itself adds one, so two equal neighbours to the left
    // and none to the right make 2 + 1 + 0 = 3.
    return colour != None && std::ranges::any_of(kAxes, [&](IntCoord step) {
               return countTowards(-step) + 1 + countTowards(step) >= kLineLength;
           });
}

bool Arrangement::checkFailure() const
{
    // Looks at the whole board and not just at marked cells, so it also finds matches that run
    // through cells with nothing to spare.
    for (const IntCoord at : _origins.positions())
        if (checkMatchQuick(at))
            return true;
    return false;
}
