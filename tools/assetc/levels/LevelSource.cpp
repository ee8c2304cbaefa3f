/*
 * Reads one level's JSON into a Level and refuses it at the first fault. Colours come first, since
 * orders and eggs are looked up among them, then the mode, which decides what other keys may be
 * present. The board is laid out once the settings are known, and checkLevel then compares the
 * finished parts with one another. The code relies on Json::fail not returning: some functions
 * have no value to go on with after it.
 */
#include "tools/assetc/levels/LevelSource.h"

#include "board/level/LevelConfig.h"
#include "tools/assetc/levels/Legend.h"
#include "tools/assetc/levels/LevelBoard.h"
#include "tools/assetc/levels/LevelChecks.h"

namespace assetc {
namespace {

constexpr int kFewestColours = 3;
constexpr size_t kStarCount = 3;
/// The game cuts a larger limit or number of rabbits to this.
constexpr int kMostCount = LevelConfig::kMostCount;

// Gives the value of the first entry with that name. The names passed on the way are gathered, so
// that a failed search can list all the valid ones in its message.
template <class Value, size_t size>
Value choose(const Named<Value> (&table)[size], const std::string& name, const Json& where, const std::string& kind)
{
    std::string names;
    for (const Named<Value>& entry : table) {
        if (entry.name == name)
            return entry.value;
        names.append(names.empty() ? "" : ", ").append(entry.name);
    }
    where.fail('"' + name + "\" is not " + kind + ": " + names);
}

// Searches only the colours that the level uses. In a level of blue, green and orange, "red" gives
// nothing, just as a misspelt name does.
std::optional<AnimalTypeConfig> findColour(const Level& level, const std::string& name)
{
    const auto found = std::ranges::find(level.colours, name, [](AnimalTypeConfig colour) { return nameOf(colour); });
    return found == level.colours.end() ? std::nullopt : std::optional(*found);
}

void readColours(Level& level, const Json& colours)
{
    // The names start from colour 1, so "blue" at index 0 becomes 1. The set's insert reports a
    // colour that is already there.
    for (const Json& colour : colours.items())
        if (!level.colours.insert(AnimalTypeConfig(colour.choice(kColourNames) + 1)).second)
            colour.fail("is given twice");
    if (level.colours.size() < kFewestColours)
        colours.fail("a level needs three colours or more, or its matches never end");
}

void readStars(Level& level, const Json& stars)
{
    for (const Json& score : stars.items(kStarCount))
        level.stars.push_back(score.integer(1));
    // Finds the first neighbours that do not rise, equal ones included: 100, 100, 300 is refused.
    if (std::ranges::adjacent_find(level.stars, std::greater_equal()) != level.stars.end())
        stars.fail("each star needs a higher score than the one before");
}

void readOrders(Level& level, const Json& list)
{
    for (const auto& [name, count] : list.members()) {
        // Colours are tried first, as kOrderNames has none. A colour missing from the level
        // therefore ends in the error of choose.
        const auto colour = findColour(level, name);
        const OrderKey key =
            colour ? orders::animal(*colour) : choose(kOrderNames, name, count, "a colour of the level or one of");
        // The game reads a count of 0 as all the cells that are not gold yet.
        const bool isWholeBoard = key == orders::kGold && count.isString() && count.choice({"all"}) == 0;
        // checkOrders counts the 0 of a whole board as at least 1, so a level without a cell left
        // to turn gold is still refused.
        level.orders.push_back(GameItemOrderData::of(key, isWholeBoard ? 0 : count.integer(1)));
    }
}

Level::Rabbits readRabbits(const Json& rabbits)
{
    // The three values fill the fields of Rabbits by position, so their order matters.
    const auto count = [&](std::string_view key) { return rabbits[key].integer(1, kMostCount); };
    return {count("total"), count("atOnce"), count("movesApart")};
}

/// A number that the drop may leave out. None is negative.
int dropCount(const Json& drop, std::string_view key, int fallback)
{
    const std::optional<Json> count = drop.find(key);
    return count ? count->integer(0) : fallback;
}

Level::Drop readDrop(const Json& drop)
{
    const TileConst item = choose(kDrops, drop["item"].string(), drop["item"], "an item that can drop");
    const int total = dropCount(drop, "total", 0);
    // The presence of "after" picks the kind of rule. Such a drop has a fixed count of 1 and no
    // "most", and may start at 0, while "every" must be at least 1. A balloon with only "every" 3
    // becomes a batch with 3 moves, count 1, and 0 for both most and total.
    if (drop.has("after"))
        return {item, false, drop["after"].integer(0), 1, 0, total};
    return {item, true, drop["every"].integer(1), dropCount(drop, "count", 1), dropCount(drop, "most", 0), total};
}

/// A key that only some modes read: to any other it would be unknown.
struct ModeKey {
    std::string_view key;
    bool (*isUsedBy)(GameModeId mode);
    void (*read)(Level& level, const Json& value);
};

// "moves" and "seconds" split the modes between them without overlap, so a level reads exactly one
// of the two limits. A new mode gets moves unless both conditions are changed.
constexpr ModeKey kModeKeys[] = {
    {"moves", [](GameModeId mode) { return mode != GameModeId::Classic; },
     [](Level& level, const Json& value) { level.moves = value.integer(1, kMostCount); }},
    {"seconds", [](GameModeId mode) { return mode == GameModeId::Classic; },
     [](Level& level, const Json& value) { level.seconds = value.integer(1, kMostCount); }},
    {"orders", [](GameModeId mode) { return mode == GameModeId::Order || mode == GameModeId::Boss; }, readOrders},
    {"rabbits", [](GameModeId mode) { return mode == GameModeId::DropDown; },
     [](Level& level, const Json& value) { level.rabbits = readRabbits(value); }},
};

void readGoal(Level& level, const Json& source)
{
    level.mode = choose(kModes, source["mode"].string(), source["mode"], "a mode that can end");
    // Keys foreign to the mode are refused before any used one is read: "moves" in a "timed" level
    // is reported even if its "seconds" are wrong too.
    for (const ModeKey& each : kModeKeys)
        if (!each.isUsedBy(level.mode) && source.has(each.key))
            source[each.key].fail("the mode \"" + source["mode"].string() + "\" has no use for it");
    for (const ModeKey& each : kModeKeys)
        if (each.isUsedBy(level.mode))
            each.read(level, source[each.key]);
}

void readMechanics(Level& level, const Json& source)
{
    for (const Json& drop : source.items("drops"))
        level.drops.push_back(readDrop(drop));
    // A record may name only a colour of the level. The reverse, that eggs on the board have a
    // record, is left to checkEggs, since no cells exist yet.
    for (const auto& [name, count] : source.members("eggs")) {
        const auto colour = findColour(level, name);
        if (!colour)
            count.fail("is not one of the level's colours");
        level.eggs[*colour] = count.integer(1);
    }
    // Without the key the value stays unset, and the level file gets no record for dandelions.
    if (const auto seeds = source.find("dandelionSeeds"))
        level.dandelionSeeds = seeds->integer(1);
}

} // namespace

Level readLevel(const Json& source, int number)
{
    Level level;
    // The number is not in the source: compileLevels passes it in after matching it with the
    // file's name.
    level.number = number;
    level.seed = source.integer("seed", 0);
    readColours(level, source["colours"]);
    readStars(level, source["stars"]);
    readGoal(level, source);
    readMechanics(level, source);
    // readBoard expects the settings above to be filled in, and checkLevel needs the cells, so
    // these two stay last and in this order.
    readBoard(level, source);
    checkLevel(level, source);
    return level;
}

} // namespace assetc
