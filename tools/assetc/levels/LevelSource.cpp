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

/// The game's other modes have no limit, and never end.
constexpr Named<GameModeId> kModes[] = {
    {"score", GameModeId::ClassicMoves}, {"timed", GameModeId::Classic}, {"rabbits", GameModeId::DropDown},
    {"ice", GameModeId::LightUp},        {"dig", GameModeId::DigMove},   {"order", GameModeId::Order},
    {"sea", GameModeId::SeaOrder},       {"boss", GameModeId::Boss},
};

constexpr Named<TileConst> kDrops[] = {
    {"notebook", TileConst::Coin1},
    {"notebook2", TileConst::Coin2},
    {"notebook3", TileConst::Coin3},
    {"spider", TileConst::BlackCuteBall},
    {"crystal", TileConst::Crystal},
    {"honeyJar", TileConst::HoneyJar},
    {"balloon", TileConst::Balloon},
    {"addTime", TileConst::AddTime},
    {"colouredBlocker", TileConst::ColoredBlocker},
    {"otherColouredBlocker", TileConst::OtherColoredBlocker},
};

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

std::optional<AnimalTypeConfig> findColour(const Level& level, const std::string& name)
{
    const auto found = std::ranges::find(level.colours, name, [](AnimalTypeConfig colour) { return nameOf(colour); });
    return found == level.colours.end() ? std::nullopt : std::optional(*found);
}

void readColours(Level& level, const Json& colours)
{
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
    if (std::ranges::adjacent_find(level.stars, std::greater_equal()) != level.stars.end())
        stars.fail("each star needs a higher score than the one before");
}

void readOrders(Level& level, const Json& list)
{
    for (const auto& [name, count] : list.members()) {
        const auto colour = findColour(level, name);
        const OrderKey key =
            colour ? orders::animal(*colour) : choose(kOrderNames, name, count, "a colour of the level or one of");
        // The game reads a count of 0 as all the cells that are not gold yet.
        const bool isWholeBoard = key == orders::kGold && count.isString() && count.choice({"all"}) == 0;
        level.orders.push_back(GameItemOrderData::of(key, isWholeBoard ? 0 : count.integer(1)));
    }
}

Level::Rabbits readRabbits(const Json& rabbits)
{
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
    if (drop.has("after"))
        return {item, false, drop["after"].integer(0), 1, 0, total};
    return {item, true, drop["every"].integer(1), dropCount(drop, "count", 1), dropCount(drop, "most", 0), total};
}

/// The keys that only some modes read: any other key would be unknown.
void refuseKeysOfOtherModes(GameModeId mode, const Json& source)
{
    const bool isTimed = mode == GameModeId::Classic;
    const std::pair<std::string_view, bool> keys[] = {
        {"moves", !isTimed},
        {"seconds", isTimed},
        {"orders", mode == GameModeId::Order || mode == GameModeId::Boss},
        {"rabbits", mode == GameModeId::DropDown},
    };
    for (const auto& [key, isUsed] : keys)
        if (!isUsed && source.has(key))
            source[key].fail("the mode \"" + source["mode"].string() + "\" has no use for it");
}

void readGoal(Level& level, const Json& source)
{
    level.mode = choose(kModes, source["mode"].string(), source["mode"], "a mode that can end");
    refuseKeysOfOtherModes(level.mode, source);
    if (level.mode == GameModeId::Classic)
        level.seconds = source["seconds"].integer(1, kMostCount);
    else
        level.moves = source["moves"].integer(1, kMostCount);
    if (level.mode == GameModeId::Order || level.mode == GameModeId::Boss)
        readOrders(level, source["orders"]);
    if (level.mode == GameModeId::DropDown)
        level.rabbits = readRabbits(source["rabbits"]);
}

void readMechanics(Level& level, const Json& source)
{
    for (const Json& drop : source.items("drops"))
        level.drops.push_back(readDrop(drop));
    for (const auto& [name, count] : source.members("eggs")) {
        const auto colour = findColour(level, name);
        if (!colour)
            count.fail("is not one of the level's colours");
        level.eggs[*colour] = count.integer(1);
    }
    if (const auto seeds = source.find("dandelionSeeds"))
        level.dandelionSeeds = seeds->integer(1);
}

} // namespace

Level readLevel(const Json& source, int number)
{
    Level level;
    level.number = number;
    level.seed = source.integer("seed", 0);
    readColours(level, source["colours"]);
    readStars(level, source["stars"]);
    readGoal(level, source);
    readMechanics(level, source);
    readBoard(level, source);
    checkLevel(level, source);
    return level;
}

} // namespace assetc
