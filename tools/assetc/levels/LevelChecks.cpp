#include "tools/assetc/levels/LevelChecks.h"

#include "board/model/Grid.h"
#include "tools/assetc/levels/Legend.h"
#include "tools/assetc/levels/LevelSource.h"
#include "tools/assetc/levels/TextGrid.h"

#include <limits>
#include <optional>
#include <ranges>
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

/// The first cell, row by row, that has a tile of the family.
std::optional<IntCoord> firstWith(const Level& level, const family::Tiles& family)
{
    const auto found = std::ranges::find_if(level.cells, [&](const auto& cell) { return cell.second.hasAny(family); });
    return found == level.cells.end() ? std::nullopt : std::optional(found->first);
}

/// Producers below the board stay there while the dig field moves up past them, and never make anything.
int producersOnBoard(const Level& level, const family::Tiles& producers)
{
    return int(std::ranges::count_if(
        level.cells, [&](const auto& cell) { return cell.first.row < kBoardRows && cell.second.hasAny(producers); }));
}

void checkProducers(const Level& level, const Json& source)
{
    const auto isPlaced = [&](const auto& symbol) { return producersOnBoard(level, {symbol.second.tile}) > 0; };
    if (std::ranges::none_of(legend::producers(), isPlaced))
        gridOf(source, "producers").fail("the level has no producer, so the board never refills");
    if (!level.drops.empty() && producersOnBoard(level, {Producer, DropRuleProducer}) == 0)
        source["drops"].fail("no producer makes them");
}

bool isWalledBelow(const Level& level, IntCoord at)
{
    const auto below = level.cells.find(at + stepAcross(TileSide::Down));
    return level.cells.at(at).has(FenceDown) || (below != level.cells.end() && below->second.has(FenceUp));
}

/// Where an item in the cell falls on to. A belt's portal carries only what the belt brings, and a steel wall under
/// the cell stops the fall for good, though a portal leads past it.
std::optional<IntCoord> fallFrom(const Level& level, IntCoord at)
{
    if (level.portals.contains(at) && !level.cells.at(at).hasAny(family::kConveyors))
        return level.portals.at(at);
    if (isWalledBelow(level, at))
        return std::nullopt;
    return at + stepAcross(TileSide::Down);
}

void checkPortals(const Level& level, const Json& source)
{
    for (const auto& [entrance, exit] : level.portals) {
        std::set<IntCoord> passed;
        for (std::optional<IntCoord> at = entrance; at && level.cells.contains(*at); at = fallFrom(level, *at))
            if (!passed.insert(*at).second)
                TextGrid::failAt(source["portals"], entrance,
                                 "the portal leads into a loop, where items fall for ever");
    }
}

/// A flower's quarters stay where they are: a belt that moved one would take it apart, so the game cuts the belt.
void checkBelts(const Level& level, const Json& source)
{
    for (const auto& [at, next] : level.belts)
        if (level.isInFlower(at))
            TextGrid::failAt(source["belts"], at, "the belt runs through a flower, which cannot move");
}

/// The game drops a cover that lies on a flower.
void checkFlowerCovers(const Level& level, const Json& source)
{
    for (const auto& [at, cell] : level.cells)
        if (cell.hasAny(family::kCovers) && level.isInFlower(at))
            TextGrid::failAt(source["covers"], at, "a flower takes no cover");
}

void checkEggs(const Level& level, const Json& source)
{
    for (const auto& [at, cell] : level.cells)
        for (const AnimalTypeConfig colour : level.colours)
            if (cell.has(family::kEggs[toInt(colour) - 1]) && !level.eggs.contains(colour))
                TextGrid::failAt(source["items"], at, "\"eggs\" has no record for " + nameOf(colour));
}

bool dropsAny(const Level& level, const family::Tiles& items)
{
    return std::ranges::any_of(level.drops,
                               [&](const Level::Drop& drop) { return std::ranges::count(items, drop.item); });
}

/// The most that the level can ever give towards an order. Whether play reaches it, under covers or behind them, the
/// games of the bot tell.
int supplyOf(const Level& level, OrderKey order)
{
    const auto endlessWith = [&](const family::Tiles& sources) {
        return level.count(sources) > 0 || dropsAny(level, sources) ? kEndless : 0;
    };
    // A ripe dandelion turns animals into what it covers.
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
    // A honey jar breaks once, into one puddle.
    const int jars = copiable({HoneyJar});
    const int honey = jars == kEndless ? kEndless : jars + level.count({HoneyPuddle});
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
        {orders::kGold, gold > 0 ? int(level.cells.size()) - gold : 0},
        {orders::kRafflesia, level.count({Rafflesia1})},
        {orders::kHoney, honey},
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
    for (const GameItemOrderData& order : level.orders)
        if (const int supply = supplyOf(level, order.key()); supply < std::max(order.count, 1))
            list[nameOf(order.key())].fail("the level has only " + std::to_string(supply));
}

/// A rabbit needs an exit, and a ripe dandelion over a rabbit sows more.
void checkRabbits(const Level& level, const Json& source)
{
    if (level.count({DropExit}) == 0)
        gridOf(source, "floors").fail("the rabbits have no exit");
    const bool isSown = std::ranges::any_of(
        level.cells, [](const auto& entry) { return entry.second.has(Dandelion) && entry.second.has(Ingredient); });
    if (level.count({Ingredient}) < level.rabbits.total &&
        producersOnBoard(level, {Producer, IngredientProducer}) == 0 && !isSown)
        source["rabbits"].fail("no producer makes them");
}

/// Only the rabbits' mode takes a rabbit at an exit, so elsewhere a rabbit would stay on the board for good.
void checkNoRabbits(const Level& level, const Json& source)
{
    for (const auto& [at, cell] : level.cells) {
        if (cell.has(Ingredient))
            TextGrid::failAt(source["items"], at, "only the mode \"rabbits\" has rabbits");
        if (cell.has(DropExit))
            TextGrid::failAt(source["floors"], at, "only the mode \"rabbits\" has exits");
    }
}

/// The rows below the board move up onto it as its ground is dug away. Its outline and its producers stay where they
/// are, and so would portals, belts and links. A flower's upper half may leave at the top without the lower one.
void checkDeepField(const Level& level, const Json& source)
{
    if (level.rows <= kBoardRows)
        return;
    for (const auto& [at, cell] : level.cells)
        if (cell.has(Rafflesia1))
            TextGrid::failAt(source["items"], at,
                             "a dig field deeper than the board moves up, and the flower would not stay whole");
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
    checkDeepField(level, source);
}

void checkTargets(const Level& level, const Json& source)
{
    const bool isIcy = level.mode == GameModeId::LightUp || level.mode == GameModeId::SeaOrder;
    const std::optional<IntCoord> ice = firstWith(level, family::kIce);
    if (isIcy && !ice)
        gridOf(source, "floors").fail("the modes \"ice\" and \"sea\" need ice");
    if (!isIcy && ice)
        TextGrid::failAt(source["floors"], *ice, "only the modes \"ice\" and \"sea\" have ice");
    // Sea animals in another mode are refused where the grid is read.
    const bool hasSea = std::ranges::any_of(level.cells, [](const auto& entry) { return entry.second.seaShape > 0; });
    if (level.mode == GameModeId::SeaOrder && !hasSea)
        gridOf(source, "sea").fail("the mode \"sea\" needs sea animals");

    const std::optional<IntCoord> gold = firstWith(level, {GoldFloor});
    if (level.mode == GameModeId::Order || level.mode == GameModeId::Boss)
        checkOrders(level, source);
    else if (gold)
        TextGrid::failAt(source["floors"], *gold,
                         "gold floors need the order \"gold\", which only the modes \"order\" and \"boss\" have");
    if (level.mode == GameModeId::DropDown)
        checkRabbits(level, source);
    else
        checkNoRabbits(level, source);
    if (level.mode == GameModeId::DigMove)
        checkJewels(level, source);
}

} // namespace

void checkLevel(const Level& level, const Json& source)
{
    checkProducers(level, source);
    checkPortals(level, source);
    checkBelts(level, source);
    checkFlowerCovers(level, source);
    checkEggs(level, source);
    checkTargets(level, source);
}

} // namespace assetc
