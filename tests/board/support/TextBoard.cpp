/*
 * Builds levels from rows of short words and writes a board's items back in the same notation, so
 * that tests can give and compare boards as text. textLevel splits rows into cells and cells into
 * words, and readWord enters each word into the cell's tile and animal definition. TextBoard then
 * runs such a level in one of two ways: swap and rest play it as a whole game, while
 * swapAndSettle, settle and stepRules drive only the rules. dump describes the cells one by one.
 */
#include "tests/board/support/TextBoard.h"

#include "board/level/Tools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace test {
namespace {

using enum TileConst;

/// The marks of the special kinds, from RowLine on.
constexpr std::string_view kSpecialMarks = "-|*@%";

// A name with several properties takes a number from 1 that picks one; with a single one, a number counts on from it.
const std::map<std::string, std::vector<TileConst>> kWords = {
    {"#", {None}},
    {".", {Empty}},
    {"?", {Animal}},
    {"ing", {Ingredient}},
    {"venom", {Venom}},
    {"octopus", {Octopus}},
    {"ball", {BlackCuteBall}},
    {"jar", {HoneyJar}},
    {"raff", {Rafflesia1}},
    {"snow", {Snow1}},
    {"coin", {Coin1, Coin2, Coin3}},
    {"ground", {DigGround1}},
    {"jewel", {DigJewel1}},
    {"roost", {Roost1}},
    {"lock", {Lock}},
    {"grey", {GreyFurball}},
    {"brown", {BrownFurball}},
    {"dandelion", {TileConst::Dandelion}},
    {"ice", {LightUp1, LightUp2, LightUp3, LightUp4, LightUp5}},
    {"gold", {GoldFloor}},
    {"honey", {HoneyPuddle}},
    {"dye", {DyeFloor1}},
    {"collect", {CollectFloor1}},
    {"facedown", {FlipFaceDown}},
    {"faceup", {FlipFaceUp}},
    {"beltU", {ConveyorFirst}},
    {"beltD", {ConveyorFirst + 1}},
    {"beltL", {ConveyorFirst + 2}},
    {"beltR", {ConveyorFirst + 3}},
    {"src", {AnimalProducer}},
    {"srcIng", {IngredientProducer}},
    {"srcRule", {DropRuleProducer}},
    {"exit", {DropExit}},
    {"in", {PortalEntrance}},
    {"out", {PortalExit}},
    {"wallU", {FenceUp}},
    {"wallD", {FenceDown}},
    {"wallL", {FenceLeft}},
    {"wallR", {FenceRight}},
    {"fenceU", {BreakableFenceUp1}},
    {"fenceD", {BreakableFenceDown1}},
    {"fenceL", {BreakableFenceLeft1}},
    {"fenceR", {BreakableFenceRight1}},
    {"p", {Animal}},
};

// Splits a word at its first digit, so "ice2" is the name "ice" and the number 2. It returns void
// because ASSERT_NE needs that: an unknown word fails the test and leaves the tile as it was, and
// textLevel goes on with the next word.
void readWord(const std::string& word, TileMetaData& tile, int& definition)
{
    // Without a digit, find_first_of returns npos, which min turns into the word's length, so the
    // name is the whole word.
    const size_t digits = std::min(word.find_first_of("0123456789"), word.size());
    const std::string name = word.substr(0, digits);
    // atoi stops at the first character that is no digit, so "1-" still gives 1.
    const int number = digits < word.size() ? std::atoi(&word[digits]) : 0;

    // The name is empty when the word starts with its colour, as in "3" or "3*".
    if (name.empty() || name == "@" || name == "c") {
        tile.setTileData(name == "c" ? Crystal : Animal);
        // A definition is a set of bits, with colour n as bit n: "3" gives 8. "@" has no number
        // and so gets no colour bit.
        definition = number > 0 ? 1 << number : 0;
        // The last character may be a mark, and its place in kSpecialMarks counts on from RowLine:
        // "1|" has bit 1 for the colour and bit RowLine + 1 for the column line.
        if (const size_t mark = kSpecialMarks.find(word.back()); mark != kSpecialMarks.npos)
            definition |= 1 << (toInt(AnimalTypeConfig::RowLine) + mark);
        return;
    }
    const auto known = kWords.find(name);
    ASSERT_NE(known, kWords.end()) << "unknown word " << word;
    // A missing number and 1 both pick the first property.
    const int index = std::max(number - 1, 0);
    // "coin2" picks the second entry of its list, and at() throws for a number past the end.
    // "snow3" has a single entry and becomes Snow1 + 2, with no check of the range.
    tile.setTileData(known->second.size() > 1 ? known->second.at(index) : known->second.front() + index);
}

// Names the item without its covers, in the words that readWord understands where there is one.
std::string describeBare(const GameItemData& item)
{
    const auto numbered = [](const char* name, int number) { return name + std::to_string(number); };
    const int color = toInt(item.color);
    switch (item.itemType) {
    case GameItemType::None:
        return item.isUsable ? "." : "#";
    case GameItemType::Animal:
        if (item.special == AnimalTypeConfig::None)
            return numbered("", color);
        // A colour bomb is written as its mark alone, the others with their colour first. The
        // special's distance from RowLine is the index of the mark, so the marks must keep the
        // order of the enum.
        return (item.isColorBomb() ? "" : numbered("", color)) +
               kSpecialMarks[toInt(item.special) - toInt(AnimalTypeConfig::RowLine)];
    case GameItemType::Snow:
        return numbered("snow", item.snowLevel);
    case GameItemType::Coin:
        return numbered("coin", item.coinLevel);
    case GameItemType::Crystal:
        return numbered("c", color);
    case GameItemType::Ingredient:
        return "ing";
    case GameItemType::Venom:
        return "venom";
    case GameItemType::Roost:
        return numbered("roost", item.roostKind);
    case GameItemType::Balloon:
        return numbered("balloon", color);
    case GameItemType::DigGround:
        return numbered("ground", item.digGroundLevel);
    case GameItemType::DigJewel:
        return numbered("jewel", item.digJewelLevel);
    case GameItemType::Octopus:
        return "octopus";
    case GameItemType::BlackCuteBall:
        return "ball";
    case GameItemType::HoneyJar:
        return "jar";
    case GameItemType::AddTime:
        return numbered("time", color);
    case GameItemType::ColoredBlocker:
        return numbered("blocker", color);
    case GameItemType::Rafflesia:
        return "raff";
    }
    // Reached only with a value outside the cases above. As there is no default label, compilers
    // can warn when a new kind is not handled.
    return "!";
}

// Passes the config through so that the seeding can stand in TextBoard's initialiser list. In the
// constructor's body it would come after the base class is built, too late for any random draw
// made there.
const LevelConfig& afterSeeding(const LevelConfig& config)
{
    std::srand(config.randomSeed);
    return config;
}

} // namespace

LevelConfig textLevel(const Rows& rows, const std::string& mode)
{
    LevelConfig config{.gameModeName = mode,
                       .numberOfColours = kColorCount,
                       .scoreTargets = {1000000, 2000000, 3000000},
                       .randomSeed = 1,
                       .level = 1,
                       .moveLimit = 20};
    for (const std::string& text : rows) {
        // Taken before emplace_back lengthens the grid, so the first row is 0.
        const int row = int(config.tileGrid.size());
        auto& tiles = config.tileGrid.emplace_back();
        auto& definitions = config.specialAnimalMap.emplace_back();
        for (const std::string& cell : Tools::split(text, " ")) {
            // The tile takes its column first and then its row. The definition pushed with it
            // keeps both grids in the same shape, also for cells without an animal.
            tiles.emplace_back(int(tiles.size()), row);
            definitions.push_back(0);
            // All words of a cell go into the same tile: "3+lock+ice2" sets three properties of
            // one cell.
            for (const std::string& word : Tools::split(cell, "+"))
                readWord(word, tiles.back(), definitions.back());
        }
    }
    return config;
}

const Rows kLowDigGround = {"1 1 2 1+src",
                            "3 4 3 4",
                            "1 1 2 1",
                            "4 3 4 3",
                            "6 5 6 5",
                            "3 4 3 4",
                            "5 6 5 6",
                            "ground1 ground1 ground1 ground1",
                            "jewel1 ground1 ground1 jewel1"};

LevelConfig digLevel(Rows board, const Rows& below)
{
    // The board has to bring all nine rows. With eight, the first row from below would become row
    // 8 of the board and appear again in digTileGrid.
    board.insert(board.end(), below.begin(), below.end());
    LevelConfig level = textLevel(board, "DigMove");
    // Cuts only the tiles back to the board. specialAnimalMap keeps the rows from below as well,
    // while their tiles go into digTileGrid with row numbers that start at 0 again.
    level.tileGrid.resize(kBoardRows);
    level.digTileGrid = textLevel(below).tileGrid;
    return level;
}

std::string describe(const GameItemData& item)
{
    // The covers follow in a fixed order, lock, furball, dandelion, so a test has to write them in
    // that order to compare equal.
    std::string text = describeBare(item);
    if (item.hasLock())
        text += "+lock";
    if (item.hasFurball())
        text += item.furballType == GameItemFurballType::Grey ? "+grey" : "+brown";
    if (!item.dandelion.empty())
        text += "+dandelion";
    return text;
}

TextBoard::TextBoard(const LevelConfig& config) : HeadlessGame(afterSeeding(config))
{
    // The services are a member and are built only after the base class, so they can be handed
    // over here at the earliest.
    board().setServices(&services);
    for (const auto& row : config.tileGrid)
        _rowLengths.push_back(int(row.size()));
}

void TextBoard::swap(IntCoord first, IntCoord second)
{
    // A refused swap fails the test but does not end it, and the board is still run to rest.
    EXPECT_TRUE(board().trySwapItem(first, second)) << first << " cannot be swapped with " << second;
    rest();
}

void TextBoard::rest()
{
    EXPECT_TRUE(runToRest()) << "the board does not come to rest";
}

bool TextBoard::swapAndSettle(IntCoord first, IntCoord second)
{
    // The answer is kept before settling, which happens even when the swap does not work.
    const bool works = board().SwapedItemAndMatch(first, second, true);
    settle();
    return works;
}

void TextBoard::settle()
{
    board().setNeedCheckFalling();
    // The bound ends a cascade that would never stop, as on a board that refills with one colour,
    // and turns it into a failure.
    for (int frame = 0; frame < kFrameBound; ++frame) {
        stepRules();
        // Both have to hold: with no falling check due, an action in progress can still change the
        // board.
        if (!board().needCheckFalling && !board().hasActionInProgress())
            return;
    }
    ADD_FAILURE() << "the board does not settle";
}

void TextBoard::stepRules(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        board().fallingMatchUpdate();
        step(); // with no state current, this adds only the display's side of the frame
    }
}

// Uses the row lengths of the level's text, so cells beyond it are left out. Only items and their
// covers are written: a cell given as "3+lock+ice2" reads back as "3+lock".
Rows TextBoard::dump() const
{
    Rows rows(_rowLengths.size());
    for (int row = 0; row < std::ssize(rows); ++row)
        for (int col = 0; col < _rowLengths[row]; ++col)
            rows[row] += (col > 0 ? " " : "") + describe(item({row, col}));
    return rows;
}

} // namespace test
