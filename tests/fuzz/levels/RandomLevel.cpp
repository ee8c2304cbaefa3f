/*
 * Writes the source text of a random level, mostly valid and sometimes wrong on purpose.
 * randomLevelSource() draws the mode, size and colours into a Draft; the lay functions fill its
 * named grids, addKeys() adds the other keys as text, and the result is printed as one object.
 * Items come first because the later layers ask where the holes are, and the keys come after the
 * grids because some depend on what was laid. A single Draw supplies all the randomness, so a seed
 * gives the same level again in the same build, and an added or moved draw changes the levels that
 * existing seeds give.
 */
#include "tests/fuzz/levels/RandomLevel.h"

#include "board/model/Grid.h"
#include "tools/assetc/levels/Legend.h"
#include "tools/assetc/levels/LevelSource.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <random>
#include <span>
#include <string_view>
#include <vector>

namespace fuzz {
namespace {

/// The sea animals' shapes: rows by columns.
constexpr std::array<std::pair<int, int>, 4> kSeaShapes{{{1, 2}, {2, 1}, {2, 3}, {3, 3}}};
// Dig levels may be taller than the board, up to this many rows.
constexpr int kMostDigRows = 14;

/// The symbols of a legend.
std::vector<std::string> symbolsOf(const assetc::Legend& legend)
{
    std::vector<std::string> symbols;
    for (const auto& [symbol, mark] : legend)
        symbols.push_back(symbol);
    return symbols;
}

/// The names of the orders beside the colours: those of specials and their combinations, or the others.
std::vector<std::string_view> orderNames(bool ofSpecials)
{
    std::vector<std::string_view> names;
    for (const auto& [name, order] : assetc::kOrderNames) {
        const bool isSpecial = order.kind == GameItemOrderType::Special || order.kind == GameItemOrderType::Combination;
        // Keeps one half of the table or the other: with true the specials and combinations, with
        // false all the rest.
        if (isSpecial == ofSpecials)
            names.push_back(name);
    }
    return names;
}

/// In a grid, a colour is its capital initial.
char initialOf(std::string_view colour)
{
    // The cast matters because toupper() is undefined for a negative char.
    return char(std::toupper(uint8_t(colour.front())));
}

// The one source of chance for a level. Pass it by reference: a copy would repeat the same
// numbers.
class Draw {
public:
    explicit Draw(uint32_t seed) : _engine(seed) {}

    // Both ends are included, and low must not be above high.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(_engine); }
    // 0 never succeeds and 100 always does, but either way a number is drawn.
    bool chance(int percent) { return between(1, 100) <= percent; }
    template <class List>
    auto pick(const List& list)
    {
        // The list must not be empty. The element is returned by value.
        return list[size_t(between(0, int(std::size(list)) - 1))];
    }
    std::mt19937& engine() { return _engine; }

private:
    std::mt19937 _engine;
};

/// A grid of symbols; an empty cell means nothing.
using Cells = std::vector<std::vector<std::string>>;

// The level while it is being made. The rows and columns must be set before the first call of
// grid(), which takes its size from them.
struct Draft {
    assetc::Named<GameModeId> mode;
    int rows = 0;
    int columns = 0;
    std::vector<std::string_view> colours;
    // A map keeps references to its grids valid while others are added, which laySea() relies on,
    // and prints them in a fixed order by name.
    std::map<std::string, Cells> grids;
    std::vector<std::string> keys; ///< `"key": value`, as written

    // Makes the grid on first use. Asking for a grid is therefore enough to have it printed, even
    // if its cells stay empty; has() checks with contains() so as not to create one.
    Cells& grid(const std::string& name)
    {
        Cells& cells = grids[name];
        if (cells.empty())
            cells.assign(size_t(rows), std::vector<std::string>(size_t(columns)));
        return cells;
    }
    std::string& item(int row, int col) { return grid("items")[size_t(row)][size_t(col)]; }
    bool isHole(int row, int col) { return item(row, col) == "#"; }
    /// Joins the symbol to what the cell of that grid already holds.
    void add(const std::string& name, int row, int col, const std::string& symbol)
    {
        // For example, a floor cell that holds 3 and receives g becomes 3+g.
        std::string& cell = grid(name)[size_t(row)][size_t(col)];
        cell = cell.empty() ? symbol : cell + "+" + symbol;
    }
    /// Whether a cell of that grid begins with `prefix`.
    bool has(std::string_view prefix, const std::string& name = "items")
    {
        // Only the start of a cell is compared, so a symbol joined on after a plus sign is not
        // found.
        return grids.contains(name) && std::ranges::any_of(grids.at(name), [&](const auto& row) {
                   return std::ranges::any_of(row, [&](const std::string& cell) { return cell.starts_with(prefix); });
               });
    }
    bool isOpen(int row, int col) { return !isHole(row, col) && item(row, col) != "f"; }
};

std::string quoted(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

std::string colourSymbol(Draw& draw, const Draft& level)
{
    return std::string(1, initialOf(draw.pick(level.colours)));
}

/// An item for an open cell; most are animals of any colour.
std::string itemSymbol(Draw& draw, Draft& level)
{
    const std::string colour = colourSymbol(draw, level);
    // The roll falls into bands: up to 55 a plain animal, to 70 a special, to 85 a blocker, and
    // above that something for the mode. On a field of fewer than 20 cells the plain band reaches
    // 75 and takes in all the specials: a roll of 60 gives a special on 4 by 5 cells but a plain
    // animal on 4 by 4.
    const int roll = draw.between(1, 100);
    if (roll <= 55 || (level.rows * level.columns < 20 && roll <= 75))
        return ".";
    const std::vector<std::string> specials{colour, colour + "-", colour + "|", colour + "*", colour + "%",
                                            "@",    "@" + colour, "-",          "|",          "*",
                                            "%",    "_",          "c"};
    if (roll <= 70)
        return draw.pick(specials);
    const std::vector<std::string> blockers{"r" + std::to_string(draw.between(1, 5)),
                                            "n" + std::to_string(draw.between(1, 3)),
                                            "v",
                                            "V",
                                            "s",
                                            "h",
                                            "o" + colour};
    if (roll <= 85)
        return draw.pick(blockers);
    if (level.mode.value == GameModeId::DigMove)
        return (draw.chance(50) ? "e" : "j") + std::to_string(draw.between(1, 3));
    if (level.mode.value == GameModeId::DropDown && draw.chance(40))
        return "!";
    return ".";
}

void layItems(Draw& draw, Draft& level)
{
    // Deep means that the field has more rows than the board shows. Single holes are then switched
    // off with a chance of 0, and a whole column may be cut out instead.
    const bool isDeep = level.rows > kBoardRows;
    for (int row = 0; row < level.rows; ++row)
        for (int col = 0; col < level.columns; ++col)
            level.item(row, col) = draw.chance(isDeep ? 0 : 6) ? "#" : itemSymbol(draw, level);
    // A deep dig field has its holes in whole columns, and holds earth below the board.
    if (isDeep && draw.chance(30)) {
        const int col = draw.between(0, level.columns - 1);
        for (int row = 0; row < level.rows; ++row)
            level.item(row, col) = "#";
    }
    if (level.mode.value == GameModeId::DigMove) {
        // Refills most of the lowest two to six rows, over what was drawn there before. The max()
        // covers short fields: 2 rows less 5 would start at -3 and starts at 0.
        for (int row = std::max(0, level.rows - draw.between(2, 6)); row < level.rows; ++row)
            for (int col = 0; col < level.columns; ++col)
                if (!level.isHole(row, col) && draw.chance(70))
                    level.item(row, col) =
                        (row < kBoardRows && draw.chance(25) ? "j" : "e") + std::to_string(draw.between(1, 3));
    }
    // A flower takes a block of two by two cells. It normally needs four open cells, but one time
    // in ten a block that fails this is laid anyway, over holes or another flower. The top left
    // corner stays one short of the last row and column, which is why a field needs at least two
    // of each.
    for (int flowers = draw.chance(25) ? draw.between(1, 2) : 0; flowers > 0; --flowers) {
        const int row = draw.between(0, level.rows - 2);
        const int col = draw.between(0, level.columns - 2);
        constexpr std::pair<int, int> kQuarters[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        if (std::ranges::all_of(
                kQuarters, [&](auto quarter) { return level.isOpen(row + quarter.first, col + quarter.second); }) ||
            draw.chance(10))
            for (const auto& [down, across] : kQuarters)
                level.item(row + down, col + across) = "f";
    }
}

void layCovers(Draw& draw, Draft& level)
{
    // Read from the compiler's own legend, so a cover added there is drawn here as well.
    const std::vector<std::string> covers = symbolsOf(assetc::legend::covers());
    for (int row = 0; row < level.rows; ++row)
        for (int col = 0; col < level.columns; ++col)
            if (!level.isHole(row, col) && draw.chance(8))
                level.add("covers", row, col, draw.pick(covers));
}

// The draws for a cell are independent, and add() joins their results, so one cell can carry
// several floors: ice 3 and then h gives 3+h.
void layFloors(Draw& draw, Draft& level)
{
    const GameModeId mode = level.mode.value;
    const bool isIcy = mode == GameModeId::LightUp || mode == GameModeId::SeaOrder;
    const bool hasOrders = mode == GameModeId::Order || mode == GameModeId::Boss;
    for (int row = 0; row < level.rows; ++row) {
        for (int col = 0; col < level.columns; ++col) {
            if (level.isHole(row, col))
                continue;
            if (isIcy && draw.chance(40))
                level.add("floors", row, col, std::to_string(draw.between(1, 5)));
            // Goes into the bottom row only, and with a chance per cell, so a level may end up
            // with none.
            if (mode == GameModeId::DropDown && row == level.rows - 1 && draw.chance(40))
                level.add("floors", row, col, "x");
            if (hasOrders && draw.chance(4))
                level.add("floors", row, col, "g");
            // Built for each cell that is not a hole, even when nothing is taken from it, because
            // its two colour draws belong to the sequence. Moving it inside the condition would
            // change the level of every seed.
            const std::vector<std::string> others{"h", "f", "F", "d" + colourSymbol(draw, level),
                                                  "c" + colourSymbol(draw, level)};
            if (draw.chance(4))
                level.add("floors", row, col, draw.pick(others));
        }
    }
}

void layFences(Draw& draw, Draft& level)
{
    constexpr std::array<std::string_view, 4> kSides{"^", "v", "<", ">"};
    for (int row = 0; row < level.rows; ++row)
        for (int col = 0; col < level.columns; ++col)
            if (!level.isHole(row, col) && draw.chance(10))
                level.add("fences", row, col,
                          std::string(draw.pick(kSides)) + (draw.chance(50) ? std::to_string(draw.between(1, 3)) : ""));
}

/// Sea animals on free cells, each under ice.
void laySea(Draw& draw, Draft& level)
{
    // The reference stays valid while add() creates the floors grid below.
    Cells& sea = level.grid("sea");
    for (int animal = 0, count = draw.between(1, 3); animal < count; ++animal) {
        const auto [height, width] = draw.pick(kSeaShapes);
        // An animal that does not fit, or finds its place taken, is dropped without a second try.
        // Its letter is then left out: if the second of three fails, the grid holds a and c.
        if (height > level.rows || width > level.columns)
            continue;
        const int top = draw.between(0, level.rows - height);
        const int left = draw.between(0, level.columns - width);
        bool isFree = true;
        for (int row = top; row < top + height; ++row)
            for (int col = left; col < left + width; ++col)
                isFree = isFree && sea[size_t(row)][size_t(col)].empty() && !level.isHole(row, col);
        if (!isFree)
            continue;
        for (int row = top; row < top + height; ++row) {
            for (int col = left; col < left + width; ++col) {
                sea[size_t(row)][size_t(col)] = std::string(1, char('a' + animal));
                // Now and then a cell goes without this ice. Where layFloors() has already put
                // some, the symbol is joined to it, as in 3+1.
                if (draw.chance(95))
                    level.add("floors", row, col, "1");
            }
        }
    }
}

/// A belt round a rectangle, clockwise.
void layBelt(Draw& draw, Draft& level)
{
    if (level.rows < 2 || level.columns < 2)
        return;
    const int top = draw.between(0, level.rows - 2);
    const int left = draw.between(0, level.columns - 2);
    // The far side is one to four cells away, so a belt spans from 2 by 2 to 5 by 5 cells.
    const int bottom = draw.between(top + 1, std::min(level.rows - 1, top + 4));
    const int right = draw.between(left + 1, std::min(level.columns - 1, left + 4));
    // A single hole on the edge cancels the belt. This is checked before grid() is called, so that
    // no empty belts grid is printed. Holes inside the rectangle do not matter.
    for (int row = top; row <= bottom; ++row)
        for (int col = left; col <= right; ++col)
            if ((row == top || row == bottom || col == left || col == right) && level.isHole(row, col))
                return;
    Cells& belts = level.grid("belts");
    // Each side leaves out the corner at which the next one begins, so no cell is written twice.
    // On the smallest belt the top row reads > v and the bottom row ^ <.
    for (int col = left; col < right; ++col) {
        belts[size_t(top)][size_t(col)] = ">";
        belts[size_t(bottom)][size_t(col + 1)] = "<";
    }
    for (int row = top; row < bottom; ++row) {
        belts[size_t(row)][size_t(right)] = "v";
        belts[size_t(row + 1)][size_t(left)] = "^";
    }
}

void layPortals(Draw& draw, Draft& level)
{
    Cells& portals = level.grid("portals");
    // A pair shares a letter, small at the entrance and capital at the exit: a leads to A. Most
    // run from the bottom row to the top row, and the rest begin or end anywhere.
    for (int pair = 0, count = draw.between(1, 2); pair < count; ++pair) {
        const int from = draw.between(0, level.columns - 1);
        const int to = draw.between(0, level.columns - 1);
        const int entrance = draw.chance(80) ? level.rows - 1 : draw.between(0, level.rows - 1);
        const int exit = draw.chance(80) ? 0 : draw.between(0, level.rows - 1);
        // A pair with an end on a hole or on an earlier portal is skipped whole, so that no end is
        // left without its partner.
        if (!portals[size_t(entrance)][size_t(from)].empty() || !portals[size_t(exit)][size_t(to)].empty() ||
            level.isHole(entrance, from) || level.isHole(exit, to))
            continue;
        portals[size_t(entrance)][size_t(from)] = std::string(1, char('a' + pair));
        portals[size_t(exit)][size_t(to)] = std::string(1, char('A' + pair));
    }
}

void layProducers(Draw& draw, Draft& level)
{
    const std::vector<std::string> producers = symbolsOf(assetc::legend::producers());
    for (int col = 0; col < level.columns; ++col)
        if (!level.isHole(0, col) && draw.chance(80))
            level.add("producers", 0, col, draw.chance(60) ? "&" : draw.pick(producers));
    // One level in five tries for an extra producer anywhere on the field. In the top row it may
    // join one that is already there.
    const int row = draw.between(0, level.rows - 1);
    const int col = draw.between(0, level.columns - 1);
    if (draw.chance(20) && !level.isHole(row, col))
        level.add("producers", row, col, draw.pick(producers));
}

// The last cell of a lane, which belongs to the lane.
struct IntCoordText {
    int row;
    int col;
};

std::string cell(int row, int col)
{
    return "[" + std::to_string(row) + ", " + std::to_string(col) + "]";
}

/// One loop of one or two lanes, over open cells mostly.
std::string links(Draw& draw, Draft& level)
{
    // Gives one lane as text, or an empty string if it is given up. The start leaves room for at
    // least one step, and the length of one to four steps is cut at the edge. Each hole on the way
    // ends the lane nine times in ten, so a few lanes over holes still reach the compiler.
    const auto lane = [&] {
        const bool isAcross = draw.chance(50) && level.columns > 1;
        const int row = draw.between(0, level.rows - (isAcross ? 1 : 2));
        const int col = draw.between(0, level.columns - (isAcross ? 2 : 1));
        const int length = draw.between(1, 4);
        const IntCoordText end = isAcross ? IntCoordText{row, std::min(level.columns - 1, col + length)}
                                          : IntCoordText{std::min(level.rows - 1, row + length), col};
        for (int r = row; r <= end.row; ++r)
            for (int c = col; c <= end.col; ++c)
                if (level.isHole(r, c) && draw.chance(90))
                    return std::string();
        return "[" + cell(row, col) + ", " + cell(end.row, end.col) + "]";
    };
    std::string loop = lane();
    // The second lane is drawn in any case and used only if the first one exists. A lone lane from
    // row 2, column 1 to column 4 gives [[[[2, 1], [2, 4]]]].
    if (const std::string second = lane(); draw.chance(40) && !second.empty() && !loop.empty())
        loop += ", " + second;
    return loop.empty() ? "" : "[[" + loop + "]]";
}

std::string count(Draw& draw)
{
    return std::to_string(draw.between(1, 30));
}

std::string orders(Draw& draw, Draft& level)
{
    std::vector<std::string> targets;
    for (int target = 0, most = draw.between(1, 4); target < most; ++target) {
        const int roll = draw.between(1, 100);
        // Four in ten are colours, two in ten specials or combinations, and the rest the other
        // orders.
        if (roll <= 40) {
            targets.push_back(quoted(draw.pick(level.colours)) + ": " + count(draw));
        } else if (roll <= 60) {
            targets.push_back(quoted(draw.pick(orderNames(true))) + ": " + count(draw));
        } else {
            const std::string_view name = draw.pick(orderNames(false));
            targets.push_back(quoted(name) + ": " +
                              (name == "gold" && draw.chance(50) ? quoted("all") : std::to_string(draw.between(1, 6))));
        }
    }
    // Gold on the floor always gets an order here, whatever was drawn above.
    if (level.has("g", "floors"))
        targets.push_back(quoted("gold") + ": " + quoted("all"));
    // Sorting puts equal names side by side so that unique() can drop the repeats, which would be
    // double keys in the object. The first in text order stays: a quotation mark sorts before a
    // digit, so "all" for gold wins over a number.
    std::ranges::sort(targets);
    targets.erase(std::unique(targets.begin(), targets.end(),
                              [](const std::string& a, const std::string& b) {
                                  return a.substr(0, a.find(':')) == b.substr(0, b.find(':'));
                              }),
                  targets.end());
    std::string text;
    for (const std::string& target : targets)
        text += (text.empty() ? "" : ", ") + target;
    return "{" + text + "}";
}

std::string drops(Draw& draw)
{
    std::string list;
    for (int drop = 0, most = draw.between(1, 3); drop < most; ++drop) {
        std::string entry = "\"item\": " + quoted(draw.pick(assetc::kDrops).name);
        // An entry has either "after" alone or "every", "count" and "most" together; "total" may
        // be added to both kinds.
        if (draw.chance(30))
            entry += ", \"after\": " + std::to_string(draw.between(0, 20));
        else
            entry += ", \"every\": " + std::to_string(draw.between(1, 6)) +
                     ", \"count\": " + std::to_string(draw.between(1, 3)) +
                     ", \"most\": " + std::to_string(draw.between(0, 5));
        if (draw.chance(30))
            entry += ", \"total\": " + std::to_string(draw.between(1, 10));
        list += (list.empty() ? "{" : ", {") + entry + "}";
    }
    return "[" + list + "]";
}

std::string eggs(Draw& draw, Draft& level)
{
    std::string records;
    // Goes through all colour names and keeps those whose egg is on the field. One in twenty of
    // these is left out, so that the compiler also meets an egg without a record.
    for (const std::string_view colour : assetc::kColourNames)
        if (level.has("o" + std::string(1, initialOf(colour))) && draw.chance(95))
            records += (records.empty() ? "" : ", ") + quoted(colour) + ": " + std::to_string(draw.between(1, 6));
    return "{" + records + "}";
}

void addKeys(Draw& draw, Draft& level)
{
    std::vector<std::string>& keys = level.keys;
    keys.push_back("\"mode\": " + quoted(level.mode.name));
    // Classic levels are limited by time and all the others by moves.
    if (level.mode.value == GameModeId::Classic)
        keys.push_back("\"seconds\": " + std::to_string(draw.between(5, 90)));
    else
        keys.push_back("\"moves\": " + std::to_string(draw.between(1, 40)));
    std::string colours;
    for (const std::string_view colour : level.colours)
        colours += (colours.empty() ? "" : ", ") + quoted(colour);
    keys.push_back("\"colours\": [" + colours + "]");
    const int first = draw.between(100, 20000);
    // The second score is normally above the first, but in about 3 levels of 100 the step may
    // start at -100: 500 and a step of -40 give 460, which is out of order. The third is always
    // above the second.
    const int second = first + draw.between(draw.chance(3) ? -100 : 1, 30000);
    keys.push_back("\"stars\": [" + std::to_string(first) + ", " + std::to_string(second) + ", " +
                   std::to_string(second + draw.between(1, 30000)) + "]");
    if (level.mode.value == GameModeId::Order || level.mode.value == GameModeId::Boss)
        keys.push_back("\"orders\": " + orders(draw, level));
    if (level.mode.value == GameModeId::DropDown)
        keys.push_back("\"rabbits\": {\"total\": " + std::to_string(draw.between(1, 6)) +
                       ", \"atOnce\": " + std::to_string(draw.between(1, 3)) +
                       ", \"movesApart\": " + std::to_string(draw.between(1, 5)) + "}");
    // Drops are considered if the level has no producers grid, or if some cell in it begins with &
    // or d. Otherwise they still get a chance of one in ten.
    const bool isProduced = !level.grids.contains("producers") || level.has("&", "producers") ||
                            level.has("d", "producers") || draw.chance(10);
    if (isProduced && draw.chance(35))
        keys.push_back("\"drops\": " + drops(draw));
    if (level.has("o"))
        keys.push_back("\"eggs\": " + eggs(draw, level));
    if (draw.chance(20))
        keys.push_back("\"dandelionSeeds\": " + std::to_string(draw.between(1, 5)));
    // links() can come back empty when its lane met a hole, and then no key is written.
    if (const std::string loops = draw.chance(15) ? links(draw, level) : ""; !loops.empty())
        keys.push_back("\"links\": " + loops);
    if (draw.chance(60))
        keys.push_back("\"seed\": " + std::to_string(draw.between(1, 1000000)));
}

// Writes one string per row with a space between cells, and a dot for an empty one: an empty cell
// and 3+g give ". 3+g". The last row has no comma after it.
std::string gridText(const Cells& cells)
{
    std::string text = "[\n";
    for (size_t row = 0; row < cells.size(); ++row) {
        std::string line;
        for (const std::string& symbol : cells[row])
            line += (line.empty() ? "" : " ") + (symbol.empty() ? std::string(".") : symbol);
        text += "    " + quoted(line) + (row + 1 < cells.size() ? ",\n" : "\n");
    }
    return text + "  ]";
}

/// Now and then a mistake that the compiler must name: a row cut short, an unknown symbol, or an unknown key.
void spoil(Draw& draw, Draft& level)
{
    // About 7 levels in 100 are spoiled: rolls 1 to 3 put in the symbol, 4 and 5 shorten a row,
    // and 6 and 7 add the key. This must stay the last change to the draft, because a shortened
    // row no longer has all the columns that the other functions index.
    const int roll = draw.between(1, 100);
    if (roll <= 3)
        level.item(draw.between(0, level.rows - 1), draw.between(0, level.columns - 1)) = "Z";
    else if (roll <= 5)
        level.grid("items")[size_t(draw.between(0, level.rows - 1))].pop_back();
    else if (roll <= 7)
        level.keys.push_back("\"speed\": 3");
}

} // namespace

std::string randomLevelSource(uint32_t seed)
{
    Draw draw(seed);
    Draft level;
    level.mode = draw.pick(assetc::kModes);
    const bool isDig = level.mode.value == GameModeId::DigMove;
    // At least two rows and two columns, because the flowers, belts and links count back two from
    // the size. Half of the dig levels may go beyond the board's rows.
    level.rows = draw.between(2, isDig && draw.chance(50) ? kMostDigRows : kBoardRows);
    level.columns = draw.between(2, kBoardCols);
    level.colours.assign(std::begin(assetc::kColourNames), std::end(assetc::kColourNames));
    std::ranges::shuffle(level.colours, draw.engine());
    // Cutting the shuffled list leaves a random choice of colours. Three is the usual minimum, and
    // about 3 levels in 100 may have only two.
    level.colours.resize(size_t(draw.between(draw.chance(3) ? 2 : 3, int(level.colours.size()))));

    layItems(draw, level);
    if (draw.chance(30))
        layCovers(draw, level);
    layFloors(draw, level);
    if (draw.chance(25))
        layFences(draw, level);
    // Sea levels always get animals, and other modes now and then, to try the grid where it does
    // not belong.
    if (level.mode.value == GameModeId::SeaOrder || draw.chance(2))
        laySea(draw, level);
    if (draw.chance(20))
        layBelt(draw, level);
    if (draw.chance(20))
        layPortals(draw, level);
    if (draw.chance(40))
        layProducers(draw, level);
    addKeys(draw, level);
    spoil(draw, level);

    std::string text = "// Random level " + std::to_string(seed) + ".\n{\n";
    for (const std::string& key : level.keys)
        text += "  " + key + ",\n";
    for (const auto& [name, cells] : level.grids)
        text += "  " + quoted(name) + ": " + gridText(cells) + ",\n";
    // The text ends in a comma and a line break here, so the character before the last is erased
    // and the break stays. There is always such a comma, since addKeys() writes at least the mode.
    text.erase(text.size() - 2, 1); // the last comma
    return text + "}\n";
}

} // namespace fuzz
