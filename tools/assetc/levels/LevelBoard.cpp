/*
 * Fills a level's cells, portals, belts and links from the text grids and link lists of its JSON
 * source, and rejects a board that breaks a rule. The items grid creates the cells, the other
 * grids only add to them, and the links and missing colours come last. Later steps look at tiles
 * that earlier ones placed, so their order matters. The mode, colours, rabbits and drops of the
 * level are read here and must be set beforehand. The code after a failed check relies on `fail`
 * not returning.
 */
#include "tools/assetc/levels/LevelBoard.h"

#include "board/model/ConveyorPiece.h"
#include "board/model/Grid.h"
#include "tools/assetc/levels/Legend.h"
#include "tools/assetc/levels/TextGrid.h"

#include <cctype>

namespace assetc {
namespace {

using Symbol = TextGrid::Symbol;

/// The symbols for "nothing here" in the grids that lie over the items.
constexpr std::string_view kBlanks = ".#";
/// In the order of TileSide.
constexpr std::string_view kArrows = "^v<>";
/// Rows and columns, from shape 1 on.
constexpr IntCoord kSeaShapes[] = {{2, 1}, {1, 2}, {3, 2}, {2, 3}, {3, 3}};
// The way from the first to the last cell of a flower, and what turns the distance between two
// corners into a size.
constexpr IntCoord kDiagonal{1, 1};
constexpr int kMostLinks = 7;

// Index 0 is a valid result, so callers must test the optional and not the number.
template <class List, class Value>
std::optional<int> indexIn(const List& list, const Value& value)
{
    const auto found = std::ranges::find(list, value);
    return found == std::end(list) ? std::nullopt : std::optional(int(found - std::begin(list)));
}

// Serves for a single read: a second one would find the cells already taken and fail. It holds
// references, so the level and the source must outlive it.
class BoardReader {
public:
    BoardReader(Level& level, const Json& source) : _level(level), _source(source) {}

    void read()
    {
        // Items come first because the overlays are checked against their size and holes. Belts
        // need the portals, which may carry them on, and the links need the flowers in place.
        readItems();
        overlay("covers", [this](const TextGrid& grid) { mark(grid, legend::covers()); });
        overlay("floors", [this](const TextGrid& grid) { mark(grid, legend::floors()); });
        overlay("fences", [this](const TextGrid& grid) { mark(grid, legend::fences()); });
        overlay("portals", [this](const TextGrid& grid) { readPortals(grid); });
        overlay("belts", [this](const TextGrid& grid) { readBelts(grid); });
        overlay("sea", [this](const TextGrid& grid) { readSeaAnimals(grid); });
        overlay("producers", [this](const TextGrid& grid) { mark(grid, legend::producers()); });
        // A "producers" grid replaces the automatic ones altogether, even if it is blank. They
        // look at portal exits and belt tiles, so they come after both.
        if (!_source.has("producers"))
            addTopProducers();
        for (const Json& loop : _source.items("links"))
            readLinks(loop.items());
        // Waits until the covers are known, since a covered animal must not be given a colour.
        for (const AnimalTypeConfig colour : _level.colours)
            plant(colour);
    }

private:
    template <class Read>
    void overlay(std::string_view key, Read readGrid)
    {
        const std::optional<Json> rows = _source.find(key);
        if (!rows)
            return;
        const TextGrid grid(*rows);
        if (grid.rows() != _level.rows || grid.columns() != _level.columns)
            rows->fail("is not of the size of \"items\"");
        // Blanks may lie over a hole. Anything else there fails, so the readers can use
        // `_level.cells[at]` without creating a cell by accident.
        for (const Symbol& symbol : grid.symbols(kBlanks))
            if (!_level.cells.contains(symbol.at))
                grid.fail(symbol.at, "the board has a hole here");
        readGrid(grid);
    }

    Mark lookUp(const TextGrid& grid, const Legend& legend, const Symbol& symbol) const
    {
        const auto found = legend.find(symbol.text);
        if (found == legend.end())
            grid.fail(symbol.at, "unknown symbol \"" + symbol.text + '"');
        const Mark& mark = found->second;
        // Applies to each symbol with a colour, so paint, collect floors and eggs are held to the
        // level's colours like animals.
        if (isColor(mark.colour) && !_level.colours.contains(mark.colour))
            grid.fail(symbol.at, nameOf(mark.colour) + " is not one of the level's colours");
        return mark;
    }

    void mark(const TextGrid& grid, const Legend& legend)
    {
        // Takes only the tile of the mark. The colour of a cell belongs to its item, and a
        // coloured floor must not change it.
        for (const Symbol& symbol : grid.symbols(kBlanks))
            _level.cells[symbol.at].tiles.insert(lookUp(grid, legend, symbol).tile);
    }

    void readItems()
    {
        const TextGrid grid(_source["items"]);
        _level.rows = grid.rows();
        _level.columns = grid.columns();
        // Only a DigMove level may have more rows than the board; none may have more columns.
        if (_level.columns > kBoardCols || (_level.rows > kBoardRows && _level.mode != GameModeId::DigMove))
            _source["items"].fail("is larger than the board");

        // Only "#" counts as blank here, because "." is an animal of open colour. The cells
        // skipped this way are the holes.
        for (const Symbol& symbol : grid.symbols("#")) {
            const Mark item = lookUp(grid, legend::items(), symbol);
            // An egg's colour is already in its tile. Kept here as well, it would make `plant`
            // take the egg for an animal of that colour.
            const AnimalTypeConfig colour = item.tile == TileConst::Animal ? item.colour : AnimalTypeConfig::None;
            if (!_level.cells.emplace(symbol.at, Level::Cell{{item.tile}, colour, item.special}).second)
                grid.fail(symbol.at, "a cell holds only one item");
        }
        // Meets the upper left cell of a flower first. rootFlower then empties the other three, so
        // they are not taken for roots in turn: a flower at (2, 3) clears (2, 4), (3, 3) and (3,
        // 4).
        for (const auto& [at, cell] : _level.cells)
            if (cell.has(TileConst::Rafflesia1))
                rootFlower(grid, at);
    }

    /// A flower is drawn on its four cells, but the game wants it on the first alone.
    void rootFlower(const TextGrid& grid, IntCoord root)
    {
        for (const IntCoord at : CellRange(root, root + kDiagonal)) {
            if (!_level.cells.contains(at) || !_level.cells[at].has(TileConst::Rafflesia1))
                grid.fail(root, "a flower covers two by two cells");
            if (at != root)
                _level.cells[at].tiles = {TileConst::Empty};
        }
    }

    void readPortals(const TextGrid& grid)
    {
        std::map<std::string, IntCoord> ends;
        for (const auto& [at, letter] : grid.symbols(kBlanks)) {
            if (letter.size() != 1 || !std::isalpha(uint8_t(letter[0])) || !ends.emplace(letter, at).second)
                grid.fail(at, "the end of a portal is a letter, used once");
            // A lower case letter is the entrance and its capital the exit. One cell may hold the
            // exit of one portal and the entrance of another, but not two of a kind.
            const TileConst end = std::islower(letter[0]) ? TileConst::PortalEntrance : TileConst::PortalExit;
            if (!_level.cells[at].tiles.insert(end).second)
                grid.fail(at, "a cell has only one entrance and one exit");
        }
        for (const auto& [letter, at] : ends) {
            // Both ends look for their partner, so a lone exit fails too, but only the entrance
            // records the portal.
            const bool isEntrance = std::islower(letter[0]);
            const auto other = ends.find({char(isEntrance ? std::toupper(letter[0]) : std::tolower(letter[0]))});
            if (other == ends.end())
                grid.fail(at, "the portal has no other end");
            if (isEntrance)
                _level.portals[at] = other->second;
        }
    }

    /// The source gives the way out of each cell. The bends follow from where the items come from.
    void readBelts(const TextGrid& grid)
    {
        // All arrows are gathered before any tile is placed, because the piece on a cell depends
        // on its own arrow and on the cell that leads to it, which may come later in the grid.
        std::map<IntCoord, TileSide> waysOut;
        for (const auto& [at, arrow] : grid.symbols(kBlanks)) {
            if (arrow.size() != 1 || !indexIn(kArrows, arrow[0]))
                grid.fail(at, "a belt is drawn with ^, v, < and >");
            waysOut[at] = TileSide(*indexIn(kArrows, arrow[0]));
        }
        for (const auto& [at, way] : waysOut) {
            const bool isPortal = _level.portals.contains(at);
            // On a portal's entrance the arrow does not choose the next cell; the belt goes on at
            // the exit.
            const IntCoord next = isPortal ? _level.portals[at] : at + stepAcross(way);
            if (!waysOut.contains(next))
                grid.fail(at, "the belt is open: it must lead on to a belt, directly or through a portal");
            // A piece is the way in and the way out of the next cell: ">" leading to "v" puts a
            // bend from right to down on the cell of the "v". Behind a portal the way in is taken
            // to be the exit's own way out, which makes a straight piece.
            const auto piece = indexIn(kConveyorPieces, ConveyorPiece{isPortal ? waysOut[next] : way, waysOut[next]});
            // The second belt to reach a cell finds a tile there already. As each cell leads on to
            // one other and none is reached twice, the belts that pass are closed rings, and each
            // of their cells has its tile.
            if (!piece || _level.cells[next].hasAny(family::kConveyors))
                grid.fail(next, "two belts run into each other");
            _level.cells[next].tiles.insert(TileConst::ConveyorFirst + *piece);
            _level.belts[at] = next;
        }
        for (const auto& [entrance, exit] : _level.portals)
            if (waysOut.contains(exit) && !waysOut.contains(entrance))
                grid.fail(exit, "only a belt's portal can end on a belt");
    }

    void readSeaAnimals(const TextGrid& grid)
    {
        std::map<std::string, std::vector<IntCoord>> animals;
        for (const auto& [at, name] : grid.symbols(kBlanks)) {
            if (_level.mode != GameModeId::SeaOrder)
                grid.fail(at, "only the mode \"sea\" has sea animals");
            animals[name].push_back(at);
        }
        int number = 0;
        for (const auto& [name, cells] : animals) {
            // Needs the cells in reading order, so that the first and last are opposite corners:
            // (1, 1) and (2, 3) give 2 rows by 3 columns, which is index 3 and so shape 4.
            const IntCoord size = cells.back() - cells.front() + kDiagonal;
            const auto isWithin = [left = cells.front().col, size](IntCoord at) {
                return at.col >= left && at.col < left + size.col;
            };
            const auto shape = indexIn(kSeaShapes, size);
            // The corners alone do not prove a full rectangle. The number of cells must match its
            // area, and none may lie to the left or right of it.
            if (!shape || std::ssize(cells) != size.row * size.col || !std::ranges::all_of(cells, isWithin))
                grid.fail(cells.front(), "a sea animal covers 1 by 2, 2 by 3 or 3 by 3 cells");
            // A single cell with ice is enough.
            if (std::ranges::none_of(cells, [this](IntCoord at) { return _level.cells[at].hasAny(family::kIce); }))
                grid.fail(cells.front(), "the sea animal is not under ice");
            _level.cells[cells.front()].seaShape = *shape + 1;
            ++number;
            for (const IntCoord at : cells)
                _level.cells[at].seaAnimal = number;
        }
    }

    /// The top cell of each column makes all that the level has to give, unless a portal feeds it.
    void addTopProducers()
    {
        const bool hasExtras = _level.rabbits.total > 0 || !_level.drops.empty();
        std::set<int> columns;
        // The insert has to come first in the condition: it marks the column as done even if its
        // top cell is fed by a portal, so that no lower cell gets the producer instead. An exit
        // with a belt tile still gets one, since readBelts lets only a belt's portal end there,
        // which brings no new items down.
        for (auto& [at, cell] : _level.cells)
            if (columns.insert(at.col).second && (!cell.has(TileConst::PortalExit) || cell.hasAny(family::kConveyors)))
                cell.tiles.insert(hasExtras ? TileConst::Producer : TileConst::AnimalProducer);
    }

    void readLinks(const std::vector<Json>& loop)
    {
        // Doors are numbered on through all loops. After three links, a loop of two gets the doors
        // 4 and 5, and the remainder leads 5 back to 4.
        const int firstDoor = int(_level.links.size()) + 1;
        for (int index = 0; index < std::ssize(loop); ++index) {
            const Json& run = loop[index];
            const std::vector<Json> ends = run.items(2);
            const Level::Link link{position(ends[0]), position(ends[1]), firstDoor + index,
                                   firstDoor + (index + 1) % int(loop.size())};
            if (link.door > kMostLinks)
                run.fail("a level has at most " + std::to_string(kMostLinks) + " links");
            // The two sides are equal if the ends are one and the same cell or differ in both row
            // and column; neither is a run.
            if ((link.start.row == link.end.row) == (link.start.col == link.end.col))
                run.fail("a link is a straight run of two cells or more");
            // The range needs its upper left end first, whichever way the link points. The link
            // itself keeps its direction.
            for (const IntCoord at : CellRange(std::min(link.start, link.end), std::max(link.start, link.end))) {
                if (!_level.cells.contains(at) || !_linkCells.insert(at).second)
                    run.fail("the link crosses a hole or another link");
                // The game drops a link that would move a flower's quarter, and so take the flower apart.
                if (_level.isInFlower(at))
                    TextGrid::failAt(run, at, "the link runs through a flower, which cannot move");
            }
            _level.links.push_back(link);
        }
    }

    IntCoord position(const Json& pair) const
    {
        // A pair is a row and a column, both from 0. Links must lie in the rows that the board
        // shows at the start, even if the level goes on below them.
        const std::vector<Json> numbers = pair.items(2);
        return {numbers[0].integer(0, std::min(_level.rows, kBoardRows) - 1),
                numbers[1].integer(0, _level.columns - 1)};
    }

    /// The game takes the colours that it finds on the board, and draws the others by lot. So each gets one animal, on
    /// a cell without a cover: what the author left to chance under one stays so.
    void plant(AnimalTypeConfig colour)
    {
        // Rows below the first kBoardRows do not count, so a colour found only there is planted
        // above as well.
        const auto isPlanted = [&](const auto& entry) {
            return entry.first.row < kBoardRows && entry.second.colour == colour;
        };
        if (std::ranges::any_of(_level.cells, isPlanted))
            return;
        // Gathered anew for each colour, because the one before may have used up a cell. A
        // colour's number is below the divisor, so the index stays inside the list: with 6 colours
        // and 21 open cells, colour 3 takes index 9.
        std::vector<Level::Cell*> open;
        for (auto& [at, cell] : _level.cells)
            if (at.row < kBoardRows && cell.has(TileConst::Animal) && !isColor(cell.colour) &&
                !isSpecial(cell.special) && !cell.hasAny(family::kCovers))
                open.push_back(&cell);
        if (open.empty())
            _source["items"].fail("has too few animals for the level's colours");
        // Far apart, so that the player sees no pattern.
        open[open.size() * toInt(colour) / (kColorCount + 1)]->colour = colour;
    }

    Level& _level;
    const Json& _source;
    // Shared by all loops, so a crossing of links from different loops is found too.
    std::set<IntCoord> _linkCells;
};

} // namespace

void readBoard(Level& level, const Json& source)
{
    BoardReader(level, source).read();
}

} // namespace assetc
