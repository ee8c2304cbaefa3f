/*
 * Builds the tables that translate the symbols of a level's grids into tiles, colours and
 * specials. Small helpers spell out whole families of symbols, one for each layer or colour, and
 * each table is made on its first use and then shared unchanged. The same symbol may stand in
 * several tables with different meanings, such as "h" for a jar among the items and a puddle among
 * the floors, so a grid must be read with its own table.
 */
#include "tools/assetc/levels/Legend.h"

#include <cctype>

namespace assetc {

using enum TileConst;

namespace {

constexpr int kFenceStrengths = 3;

/// Adds `symbol` followed by 1, 2 and so on.
void addLayers(Legend& legend, const std::string& symbol, const family::Tiles& tiles)
{
    // Five rocks under "r" become "r1" to "r5".
    for (size_t index = 0; index < tiles.size(); ++index)
        legend[symbol + std::to_string(index + 1)] = {tiles[index]};
}

/// Adds the symbols of all colours: the initial takes the place of the "?" in `pattern`.
template <class MarkOf>
void addColours(Legend& legend, const std::string& pattern, MarkOf markOf)
{
    // Colours count from 1, the names from 0. The initials must differ, because a repeated one
    // would overwrite the entry of the earlier colour.
    for (int index = 0; index < kColorCount; ++index) {
        std::string symbol = pattern;
        std::ranges::replace(symbol, '?', char(std::toupper(kColourNames[index].front())));
        legend[symbol] = markOf(AnimalTypeConfig(index + 1));
    }
}

void addColouredTiles(Legend& legend, const std::string& pattern, TileConst first)
{
    // The tile is found by its distance from the first, so colour 3 gives `first` + 2. The mark
    // names the colour as well, which lets a reader check it against those of the level.
    addColours(legend, pattern, [=](AnimalTypeConfig colour) { return Mark{first + (toInt(colour) - 1), colour}; });
}

void addAnimals(Legend& legend, const std::string& pattern, AnimalTypeConfig special)
{
    addColours(legend, pattern, [=](AnimalTypeConfig colour) { return Mark{Animal, colour, special}; });
}

Legend makeItems()
{
    // An animal without a colour here is left open for the board to decide. "@" is a bomb without
    // a colour, and "@?" further down adds those with one.
    Legend legend{{".", {Animal}},   {"@", {.tile = Animal, .special = AnimalTypeConfig::ColorBomb}},
                  {"_", {Empty}},    {"!", {Ingredient}},
                  {"c", {Crystal}},  {"v", {Venom}},
                  {"V", {Octopus}},  {"s", {BlackCuteBall}},
                  {"h", {HoneyJar}}, {"f", {Rafflesia1}}};
    addAnimals(legend, "?", AnimalTypeConfig::None);
    addAnimals(legend, "?-", AnimalTypeConfig::RowLine);
    addAnimals(legend, "?|", AnimalTypeConfig::ColumnLine);
    addAnimals(legend, "?*", AnimalTypeConfig::Wrap);
    addAnimals(legend, "?%", AnimalTypeConfig::Butterfly);
    addAnimals(legend, "@?", AnimalTypeConfig::ColorBomb);
    // The bare signs make a special whose colour is left open, where "?-" and its like fix both.
    for (const auto& [symbol, special] : {std::pair{"-", AnimalTypeConfig::RowLine},
                                          {"|", AnimalTypeConfig::ColumnLine},
                                          {"*", AnimalTypeConfig::Wrap},
                                          {"%", AnimalTypeConfig::Butterfly}})
        legend[symbol] = {.tile = Animal, .special = special};
    addColouredTiles(legend, "o?", Roost1);
    addLayers(legend, "r", family::kRocks);
    addLayers(legend, "n", family::kNotebooks);
    addLayers(legend, "e", family::kEarth);
    addLayers(legend, "j", family::kJewels);
    return legend;
}

Legend makeFloors()
{
    Legend legend{
        {"x", {DropExit}}, {"g", {GoldFloor}}, {"h", {HoneyPuddle}}, {"f", {FlipFaceDown}}, {"F", {FlipFaceUp}}};
    // With an empty symbol the digit stands alone, so ice is written "1" to "5".
    addLayers(legend, "", family::kIce);
    addColouredTiles(legend, "d?", DyeFloor1);
    addColouredTiles(legend, "c?", CollectFloor1);
    return legend;
}

Legend makeFences()
{
    Legend legend;
    // The bare sign is the steel fence and a digit after it makes a wooden one: "^" is FenceUp,
    // "^1" to "^3" the three tiles from BreakableFenceUp1 on. These must have consecutive values.
    const auto addSide = [&](const std::string& symbol, TileConst steel, TileConst wooden) {
        legend[symbol] = {steel};
        addLayers(legend, symbol, family::run(wooden, wooden + (kFenceStrengths - 1)));
    };
    addSide("^", FenceUp, BreakableFenceUp1);
    addSide("v", FenceDown, BreakableFenceDown1);
    addSide("<", FenceLeft, BreakableFenceLeft1);
    addSide(">", FenceRight, BreakableFenceRight1);
    return legend;
}

} // namespace

family::Tiles family::run(TileConst first, TileConst last)
{
    Tiles tiles;
    // Both ends belong to the run, and every value between them joins it, so a tile added to the
    // enum in the middle of a family would too. A `last` before `first` gives an empty list.
    for (TileConst tile = first; tile <= last; tile = tile + 1)
        tiles.push_back(tile);
    return tiles;
}

const Legend& legend::items()
{
    // Built once, at the first call; the reference stays valid until the program ends.
    static const Legend legend = makeItems();
    return legend;
}

const Legend& legend::covers()
{
    static const Legend legend{{"l", {Lock}}, {"g", {GreyFurball}}, {"b", {BrownFurball}}, {"d", {Dandelion}}};
    return legend;
}

const Legend& legend::floors()
{
    static const Legend legend = makeFloors();
    return legend;
}

const Legend& legend::fences()
{
    static const Legend legend = makeFences();
    return legend;
}

const Legend& legend::producers()
{
    static const Legend legend{{"a", {AnimalProducer}}, {"!", {IngredientProducer}}, {"d", {DropRuleProducer}},
                               {"&", {Producer}},       {"-", {RowLineProducer}},    {"|", {ColumnLineProducer}},
                               {"*", {WrapProducer}}};
    return legend;
}

} // namespace assetc
