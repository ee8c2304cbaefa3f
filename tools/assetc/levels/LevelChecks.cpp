#include "tools/assetc/levels/LevelChecks.h"

#include "board/model/Grid.h"
#include "tools/assetc/levels/Legend.h"
#include "tools/assetc/levels/LevelSource.h"
#include "tools/assetc/levels/TextGrid.h"

#include <limits>
#include <optional>
#include <string_view>

namespace assetc {
namespace {

using enum TileConst;

constexpr size_t kMostTargets = 4;
constexpr int kEndless = std::numeric_limits<int>::max();

/// The grid of `key`, or the items when the level leaves it out.
Json gridOf(const Json& source, std::string_view key)
{
    return source.find(key).value_or(source["items"]);
}

void checkProducers(const Level& level, const Json& source)
{
    const auto isPlaced = [&](const auto& symbol) { return level.count({symbol.second.tile}) > 0; };
    if (std::ranges::none_of(legend::producers(), isPlaced))
        gridOf(source, "producers").fail("the level has no producer, so the board never refills");
    if (!level.drops.empty() && level.count({Producer, DropRuleProducer}) == 0)
        source["drops"].fail("no producer makes them");
}

/// A belt's portal carries only what the belt brings.
IntCoord fallFrom(const Level& level, IntCoord at)
{
    const bool isPortal = level.portals.contains(at) && !level.cells.at(at).hasAny(family::kConveyors);
    return isPortal ? level.portals.at(at) : at + stepAcross(TileSide::Down);
}

void checkPortals(const Level& level, const Json& source)
{
    for (const auto& [entrance, exit] : level.portals) {
        std::set<IntCoord> passed;
        for (IntCoord at = entrance; level.cells.contains(at); at = fallFrom(level, at))
            if (!passed.insert(at).second)
                TextGrid::failAt(source["portals"], entrance,
                                 "the portal leads into a loop, where items fall for ever");
    }
}

void checkEggs(const Level& level, const Json& source)
{
    for (const auto& [at, cell] : level.cells)
        for (const AnimalTypeConfig colour : level.colours)
            if (cell.has(family::kEggs[toInt(colour) - 1]) && !level.eggs.contains(colour))
                TextGrid::failAt(source["items"], at, "\"eggs\" has no record for " + nameOf(colour));
}

/// What stays on a cell for good: no match takes it, and a special's blast goes on past it (only a notebook stops a
/// sweep) but does nothing to what lies under it, so nothing reaches that. Only a belt or a link moves it, and with it
/// the item and the ice, gold, honey and paint under it, but not a rabbits' exit or a sea animal.
struct LastingCover {
    const char* name;
    const char* grid; ///< the one that places it
};

std::optional<LastingCover> lastingCoverOf(const Level::Cell& cell)
{
    if (cell.has(Dandelion))
        return LastingCover{"a dandelion", "covers"};
    if (cell.hasAny(family::kEggs))
        return LastingCover{"an egg", "items"};
    if (cell.has(Octopus))
        return LastingCover{"a venom bottle", "items"};
    return std::nullopt;
}

/// On a belt or a link, which moves the cell's item, cover and most floors on each move.
bool isCarried(const Level& level, IntCoord at)
{
    const auto isBetween = [](int value, int end, int otherEnd) {
        return value >= std::min(end, otherEnd) && value <= std::max(end, otherEnd);
    };
    const auto runsThrough = [&](const Level::Link& link) {
        return isBetween(at.row, link.start.row, link.end.row) && isBetween(at.col, link.start.col, link.end.col);
    };
    return level.cells.at(at).hasAny(family::kConveyors) || std::ranges::any_of(level.links, runsThrough);
}

/// The cells under a lasting cover that `isCounted` takes, whose floor or item nothing can ever reach.
int lastingCount(const Level& level, const auto& isCounted)
{
    return int(std::ranges::count_if(
        level.cells, [&](const auto& entry) { return lastingCoverOf(entry.second) && isCounted(entry.second); }));
}

void failUnder(const Json& source, IntCoord at, const LastingCover& cover, const std::string& target,
               std::string_view besides = "")
{
    TextGrid::failAt(source[cover.grid], at,
                     std::string("nothing removes ") + cover.name + ", so nothing reaches " + target + " under it" +
                         std::string(besides));
}

/// Whether a belt or a link that moves a lasting cover on moves a target under it too.
enum class Target {
    MovesWithCover, ///< an item or a floor
    StaysPut,       ///< an exit or a sea animal, which the cover leaves
};

/// Refuses a target of which the level needs every one, where it lies under a lasting cover for good.
void checkUncovered(const Level& level, const Json& source, const std::string& target, const auto& isTarget,
                    Target kind = Target::MovesWithCover)
{
    for (const auto& [at, cell] : level.cells)
        if (const std::optional<LastingCover> cover = lastingCoverOf(cell);
            cover && isTarget(cell) && !(kind == Target::StaysPut && isCarried(level, at)))
            failUnder(source, at, *cover, target);
}

bool dropsAny(const Level& level, const family::Tiles& items)
{
    return std::ranges::any_of(level.drops,
                               [&](const Level::Drop& drop) { return std::ranges::count(items, drop.item); });
}

/// The most that the level can ever give towards an order.
int supplyOf(const Level& level, OrderKey order)
{
    const auto endlessWith = [&](const family::Tiles& sources) {
        return level.count(sources) > 0 || dropsAny(level, sources) ? kEndless : 0;
    };
    const auto copiable = [&](const family::Tiles& items) {
        const bool isSown = std::ranges::any_of(
            level.cells, [&](const auto& entry) { return entry.second.has(Dandelion) && entry.second.hasAny(items); });
        return isSown || dropsAny(level, items) ? kEndless : level.count(items);
    };
    // No match makes a butterfly, though a colour bomb or a dandelion multiplies one.
    const bool hasButterfly = std::ranges::any_of(
        level.cells, [](const auto& entry) { return entry.second.special == AnimalTypeConfig::Butterfly; });
    const int butterflies = hasButterfly ? kEndless : 0;
    const int gold = level.count({GoldFloor});
    const int goldless = int(level.cells.size()) - gold -
                         lastingCount(level, [](const Level::Cell& cell) { return !cell.has(GoldFloor); });
    const auto isHoneyJar = [](const auto& entry) {
        return entry.second.has(HoneyJar) && !lastingCoverOf(entry.second);
    };
    const bool makesHoney = std::ranges::any_of(level.cells, isHoneyJar) || dropsAny(level, {HoneyJar});
    const int puddles =
        level.count({HoneyPuddle}) - lastingCount(level, [](const Level::Cell& cell) { return cell.has(HoneyPuddle); });
    const std::pair<OrderKey, int> supplies[] = {
        {orders::kButterfly, butterflies},
        {orders::kButterflyButterfly, butterflies},
        {orders::kWrapButterfly, butterflies},
        {orders::kLineButterfly, butterflies},
        {orders::kSnow, copiable(family::kRocks)},
        {orders::kCoin, copiable(family::kNotebooks)},
        {orders::kVenom, endlessWith({Venom, Octopus})},
        {orders::kGreyFurball, level.count({GreyFurball})},
        {orders::kBrownFurball, level.count({BrownFurball})},
        {orders::kGold, gold > 0 ? goldless : 0},
        {orders::kRafflesia, level.count({Rafflesia1})},
        {orders::kHoney, makesHoney ? kEndless : puddles},
    };
    const auto supply = std::ranges::find(supplies, order, &std::pair<OrderKey, int>::first);
    return supply == std::end(supplies) ? kEndless : supply->second;
}

void checkOrders(const Level& level, const Json& source)
{
    const Json list = source["orders"];
    if (level.orders.empty() || level.orders.size() > kMostTargets)
        list.fail("the panel shows one to four targets");
    if (level.count({GoldFloor}) > 0 && !list.has(nameOf(orders::kGold)))
        list.fail("gold floors need the order \"gold\"");
    for (const GameItemOrderData& order : level.orders) {
        if (order.key() == orders::kGold && order.count == 0)
            checkUncovered(level, source, "the gold that \"all\" asks for",
                           [](const Level::Cell& cell) { return !cell.has(GoldFloor); });
        if (const int supply = supplyOf(level, order.key()); supply < std::max(order.count, 1))
            list[nameOf(order.key())].fail("the level has only " + std::to_string(supply));
    }
}

/// A rabbit needs one exit that it can reach, and a ripe dandelion over a rabbit sows more.
void checkRabbits(const Level& level, const Json& source)
{
    const auto isExit = [](const auto& entry) { return entry.second.has(DropExit); };
    const auto exit = std::ranges::find_if(level.cells, isExit);
    if (exit == level.cells.end())
        gridOf(source, "floors").fail("the rabbits have no exit");
    const auto isClosed = [&](const auto& entry) {
        return !isExit(entry) || (lastingCoverOf(entry.second) && !isCarried(level, entry.first));
    };
    if (std::ranges::all_of(level.cells, isClosed))
        failUnder(source, exit->first, *lastingCoverOf(exit->second), "the rabbits' exit",
                  ", and the rabbits have no other");
    const bool isSown = std::ranges::any_of(
        level.cells, [](const auto& entry) { return entry.second.has(Dandelion) && entry.second.has(Ingredient); });
    if (level.count({Ingredient}) < level.rabbits.total && level.count({Producer, IngredientProducer}) == 0 && !isSown)
        source["rabbits"].fail("no producer makes them");
}

/// The rows below the board move up onto it as its ground is dug away. Its outline and its producers stay where they
/// are, and so would portals, belts and links.
void checkDeepField(const Level& level, const Json& source)
{
    if (level.rows <= kBoardRows)
        return;
    const std::pair<const char*, bool> leftBehind[] = {
        {"portals", !level.portals.empty()},
        {"belts", level.count(family::kConveyors) > 0},
        {"links", !level.links.empty()},
    };
    for (const auto& [key, isPresent] : leftBehind)
        if (isPresent)
            source[key].fail("a dig field deeper than the board moves up, and would leave it behind");
    for (int row = 1; row < level.rows; ++row)
        for (int col = 0; col < level.columns; ++col)
            if (level.cells.contains({row, col}) != level.cells.contains({0, col}))
                TextGrid::failAt(source["items"], {row, col},
                                 "a dig field deeper than the board has its holes in whole columns, since it moves up");
}

void checkJewels(const Level& level, const Json& source)
{
    if (level.count(family::kJewels) == 0)
        source["items"].fail("there is no jewel to dig for");
    for (const auto& [at, cell] : level.cells)
        if (at.row >= kBoardRows && cell.hasAny(family::kJewels))
            TextGrid::failAt(source["items"], at, "the jewel lies below the board, where the target does not count it");
    checkUncovered(level, source, "the jewel", [](const Level::Cell& cell) { return cell.hasAny(family::kJewels); });
    checkDeepField(level, source);
}

void checkTargets(const Level& level, const Json& source)
{
    const bool isIcy = level.mode == GameModeId::LightUp || level.mode == GameModeId::SeaOrder;
    if (isIcy != (level.count(family::kIce) > 0))
        gridOf(source, "floors").fail("the modes \"ice\" and \"sea\" need ice, and the others cannot have it");
    const bool hasSea = std::ranges::any_of(level.cells, [](const auto& entry) { return entry.second.seaShape > 0; });
    if (hasSea != (level.mode == GameModeId::SeaOrder))
        gridOf(source, "sea").fail("the mode \"sea\" needs sea animals, and the others cannot have them");
    // Every ice of an ice level must go, and of a sea level that over the animals, which stay where they are.
    const auto isIce = [](const Level::Cell& cell) { return cell.hasAny(family::kIce); };
    if (level.mode == GameModeId::LightUp)
        checkUncovered(level, source, "the ice", isIce);
    else
        checkUncovered(
            level, source, "the ice", [&](const Level::Cell& cell) { return cell.isUnderSea && isIce(cell); },
            Target::StaysPut);

    if (level.mode == GameModeId::Order || level.mode == GameModeId::Boss)
        checkOrders(level, source);
    else if (level.mode == GameModeId::DropDown)
        checkRabbits(level, source);
    else if (level.mode == GameModeId::DigMove)
        checkJewels(level, source);
}

} // namespace

void checkLevel(const Level& level, const Json& source)
{
    checkProducers(level, source);
    checkPortals(level, source);
    checkEggs(level, source);
    checkTargets(level, source);
}

} // namespace assetc
