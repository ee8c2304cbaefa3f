#include "tools/assetc/levels/LevelChecks.h"

#include "board/model/Grid.h"
#include "tools/assetc/levels/LastingCovers.h"
#include "tools/assetc/levels/Legend.h"
#include "tools/assetc/levels/LevelSource.h"
#include "tools/assetc/levels/TextGrid.h"

#include <limits>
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

/// The cells under a cover that stays for good that `isCounted` takes: nothing ever reaches their floor or item.
int lastingCount(const Level& level, const LastingCovers& covers, const auto& isCounted)
{
    return int(std::ranges::count_if(
        level.cells, [&](const auto& entry) { return isCounted(entry.second) && covers.staysForGood(entry.first); }));
}

void failUnder(const Json& source, IntCoord at, const LastingCover& cover, const std::string& target,
               std::string_view besides = "")
{
    TextGrid::failAt(source[cover.grid], at,
                     std::string("nothing removes ") + cover.name + ", so nothing reaches " + target + " under it" +
                         std::string(besides));
}

/// Refuses a target of which the level needs every one, where it lies under a cover that stays for good. An item or a
/// floor goes round with its cover, so it never comes out from under it.
void checkUncovered(const Level& level, const LastingCovers& covers, const Json& source, const std::string& target,
                    const auto& isTarget)
{
    for (const auto& [at, cell] : level.cells)
        if (isTarget(cell) && covers.staysForGood(at))
            failUnder(source, at, *lastingCoverOf(cell), target);
}

/// The ice under a cover that stays for good goes round with it, while the sea animal stays where it is. Refuses an
/// animal over which such ice lies after every move, as when one round lies within the animal's cells, or when such
/// ice fills a round that passes it. Where one cell lies on a belt and a link, it cannot say.
void checkSeaIce(const Level& level, const LastingCovers& covers, const Json& source)
{
    const auto isHeldIce = [&](IntCoord at) {
        return level.cells.at(at).hasAny(family::kIce) && covers.staysForGood(at);
    };
    for (const auto& [at, cell] : level.cells) {
        if (cell.seaAnimal == 0 || !isHeldIce(at))
            continue;
        const std::vector<IntCoord> round = covers.roundOf(at);
        const auto isOverAnimalAfter = [&](size_t moves) {
            for (size_t index = 0; index < round.size(); ++index)
                if (isHeldIce(round[index]) &&
                    level.cells.at(round[(index + moves) % round.size()]).seaAnimal == cell.seaAnimal)
                    return true;
            return false;
        };
        if (!round.empty() && std::ranges::all_of(std::views::iota(size_t{0}, round.size()), isOverAnimalAfter))
            failUnder(source, at, *lastingCoverOf(cell), "the ice",
                      ", and such ice lies over the sea animal after every move");
    }
}

bool dropsAny(const Level& level, const family::Tiles& items)
{
    return std::ranges::any_of(level.drops,
                               [&](const Level::Drop& drop) { return std::ranges::count(items, drop.item); });
}

/// The most that the level can ever give towards an order.
int supplyOf(const Level& level, const LastingCovers& covers, OrderKey order)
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
                         lastingCount(level, covers, [](const Level::Cell& cell) { return !cell.has(GoldFloor); });
    const auto isHoneyJar = [&](const auto& entry) {
        return entry.second.has(HoneyJar) && !covers.staysForGood(entry.first);
    };
    const bool makesHoney = std::ranges::any_of(level.cells, isHoneyJar) || dropsAny(level, {HoneyJar});
    const int puddles = level.count({HoneyPuddle}) -
                        lastingCount(level, covers, [](const Level::Cell& cell) { return cell.has(HoneyPuddle); });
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

void checkOrders(const Level& level, const LastingCovers& covers, const Json& source)
{
    const Json list = source["orders"];
    if (level.orders.empty() || level.orders.size() > kMostTargets)
        list.fail("the panel shows one to four targets");
    if (level.count({GoldFloor}) > 0 && !list.has(nameOf(orders::kGold)))
        list.fail("gold floors need the order \"gold\"");
    for (const GameItemOrderData& order : level.orders) {
        if (order.key() == orders::kGold && order.count == 0)
            checkUncovered(level, covers, source, "the gold that \"all\" asks for",
                           [](const Level::Cell& cell) { return !cell.has(GoldFloor); });
        if (const int supply = supplyOf(level, covers, order.key()); supply < std::max(order.count, 1))
            list[nameOf(order.key())].fail("the level has only " + std::to_string(supply));
    }
}

/// A rabbit needs one exit that it can reach, and a ripe dandelion over a rabbit sows more. An exit stays where it is,
/// and is closed for good where each cell of its ring or loop holds a cover that stays for good, so one always lies on
/// it.
void checkRabbits(const Level& level, const LastingCovers& covers, const Json& source)
{
    const auto isExit = [](const auto& entry) { return entry.second.has(DropExit); };
    const auto exit = std::ranges::find_if(level.cells, isExit);
    if (exit == level.cells.end())
        gridOf(source, "floors").fail("the rabbits have no exit");
    const auto isClosed = [&](const auto& entry) {
        return !isExit(entry) || std::ranges::all_of(covers.pathOf(entry.first),
                                                     [&](IntCoord passed) { return covers.staysForGood(passed); });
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

void checkJewels(const Level& level, const LastingCovers& covers, const Json& source)
{
    if (level.count(family::kJewels) == 0)
        source["items"].fail("there is no jewel to dig for");
    for (const auto& [at, cell] : level.cells)
        if (at.row >= kBoardRows && cell.hasAny(family::kJewels))
            TextGrid::failAt(source["items"], at, "the jewel lies below the board, where the target does not count it");
    checkUncovered(level, covers, source, "the jewel",
                   [](const Level::Cell& cell) { return cell.hasAny(family::kJewels); });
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
    // Every ice of an ice level must go, and of a sea level that over the animals.
    const LastingCovers covers(level);
    if (level.mode == GameModeId::LightUp)
        checkUncovered(level, covers, source, "the ice",
                       [](const Level::Cell& cell) { return cell.hasAny(family::kIce); });
    else if (level.mode == GameModeId::SeaOrder)
        checkSeaIce(level, covers, source);

    if (level.mode == GameModeId::Order || level.mode == GameModeId::Boss)
        checkOrders(level, covers, source);
    else if (level.mode == GameModeId::DropDown)
        checkRabbits(level, covers, source);
    else if (level.mode == GameModeId::DigMove)
        checkJewels(level, covers, source);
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
