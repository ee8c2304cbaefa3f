/*
 * Turns levels that have been read and checked into the text of one JSON array. writeLevelFile
 * gives each level a LevelWriter of its own, which puts the settings, grids, ways across the board
 * and rules in turn into one JsonText. A level's coordinates count from its source's own corner,
 * so `_origin` is added to the ends of portals and links, and taken off again when a board cell is
 * looked up. Lists without entries are left out, while plain numbers and the cells of a grid are
 * written even when they hold nothing.
 */
#include "tools/assetc/levels/LevelFile.h"

#include "board/level/LevelMapManager.h"
#include "board/model/Grid.h"
#include "tools/assetc/art/JsonText.h"

namespace assetc {
namespace {

// The `ruleType` of a drop: readDrop makes a batch of one given by "every", and an interval of one
// given by "after".
constexpr int kBatchRule = 1;
constexpr int kIntervalRule = 2;
/// In a roost record: any item, or any colour.
constexpr int kAny = 10000;

/// The number whose set bits are the tiles, in decimal. It is too long for any integer type.
std::string tileNumber(const Level::Cell& cell)
{
    std::string digits = "0"; // the lowest first
    // Goes from the highest tile down, doubling the decimal digits and adding the bit each time.
    // Tiles 1 and 3 pass through 1, 2 and 5 to 10, which is 2 + 8. A cell without tiles takes a
    // single turn and stays "0".
    for (int bit = cell.tiles.empty() ? 0 : toInt(*cell.tiles.rbegin()); bit >= 0; --bit) {
        int carry = cell.has(TileConst(bit));
        for (char& digit : digits) {
            const int doubled = 2 * (digit - '0') + carry;
            digit = char('0' + doubled % 10);
            carry = doubled / 10;
        }
        // A doubled digit with its carry is at most 19, so the number grows by no more than a
        // single 1 at a time.
        if (carry > 0)
            digits += '1';
    }
    return {digits.rbegin(), digits.rend()};
}

int animalDefinition(const Level::Cell& cell)
{
    // One bit for the colour and one for the special, each at its enum number. Blue is colour 1,
    // so a blue animal without a special gives 1 << 1 = 2.
    return isColor(cell.colour) << toInt(cell.colour) | isSpecial(cell.special) << toInt(cell.special);
}

std::string joined(std::initializer_list<int> numbers)
{
    std::string text;
    for (const int number : numbers)
        text.append(text.empty() ? "" : "_").append(std::to_string(number));
    return text;
}

class LevelWriter {
public:
    // Spare rows are halved and rounded down: a source three rows shorter than the board starts at
    // row 1, with two empty rows under it. A source deeper than the board would get a negative
    // row, so it is held at 0.
    explicit LevelWriter(const Level& level)
        : _level(level), _origin{std::max(kBoardRows - level.rows, 0) / 2, (kBoardCols - level.columns) / 2}
    {
    }

    // Nothing here resets `_out`, so a writer is good for one call.
    std::string write()
    {
        _out.StartObject();
        _out.key("totalLevel").Int(_level.number);
        _out.key("gameData").StartObject();
        writeSettings();
        writeMaps();
        writeWays();
        writeRules();
        // For the tools that play the level, to name a cell as its source does.
        _out.key("gridOrigin");
        array(std::array{_origin.row, _origin.col}, [this](int number) { _out.Int(number); });
        _out.EndObject();
        _out.EndObject();
        return _out.finished();
    }

private:
    void writeSettings()
    {
        // The table is indexed by the mode's number, so its order has to follow GameModeId.
        _out.key("gameModeName").text(std::string(allGameMode[toInt(_level.mode)]));
        members({{"moveLimit", _level.moves},
                 {"timeLimit", _level.seconds},
                 {"randomSeed", _level.seed},
                 {"numberOfColours", int(_level.colours.size())},
                 {"ingredients", _level.rabbits.total},
                 {"numIngredientsOnScreen", _level.rabbits.atOnce},
                 {"ingredientSpawnDensity", _level.rabbits.movesApart}});
        list("scoreTargets", _level.stars, [this](int score) { _out.Int(score); });
        list("orderList", _level.orders, [this](const GameItemOrderData& order) {
            _out.StartObject();
            _out.key("k").text(joined({toInt(order.kind), order.subKind})).key("v").Int(order.count);
            _out.EndObject();
        });
    }

    void writeMaps()
    {
        // At least the whole board is written, however few rows the source has. The tiles are
        // split at the board's last row into `tileMap` and `digTileMap`, while `specialAnimalMap`
        // runs on through the deeper rows.
        const int rows = std::max(_level.rows, kBoardRows);
        const auto writeTiles = [this](const Level::Cell& cell) { _out.text(tileNumber(cell)); };
        map("tileMap", 0, kBoardRows, writeTiles);
        map("specialAnimalMap", 0, rows, [this](const Level::Cell& cell) { _out.Int(animalDefinition(cell)); });
        if (rows > kBoardRows)
            map("digTileMap", kBoardRows, rows, writeTiles);
        if (_level.mode == GameModeId::SeaOrder)
            map("seaAnimalMap", 0, kBoardRows, [this](const Level::Cell& cell) { _out.Int(cell.seaShape); });
    }

    void writeWays()
    {
        list("portals", _level.portals, [this](const auto& portal) {
            array(std::array{portal.first + _origin, portal.second + _origin}, [this](IntCoord end) {
                // The column comes first here, whereas `gridOrigin` has the row first.
                array(std::array{end.col, end.row}, [this](int number) { _out.Int(number); });
            });
        });
        list("trans", _level.links, [this](const Level::Link& link) {
            // The origin has to be added before packing. Nothing masks the fields, so a start row,
            // start column or end column of 16 or more would spill into its neighbour. Door 1 from
            // row 2, column 3 to row 4, column 5 with next door 6 gives 76301664.
            const IntCoord start = link.start + _origin;
            const IntCoord end = link.end + _origin;
            // The fields that BaseTransmission unpacks.
            _out.Int(link.door << 26 | start.row << 22 | start.col << 18 | end.row << 12 | end.col << 8 |
                     link.nextDoor << 4);
        });
    }

    void writeRules()
    {
        list("dropRules", _level.drops, [this](const Level::Drop& drop) {
            _out.StartObject();
            members({{"itemID", toInt(drop.item)},
                     {"ruleType", drop.isBatch ? kBatchRule : kIntervalRule},
                     {"thresholdSteps", drop.moves},
                     {"dropNum", drop.count},
                     {"maxNum", drop.most},
                     {"dropTotalNum", drop.total}});
            _out.EndObject();
        });
        // Eggs and dandelion seeds share one list, so both are gathered before it is written or
        // left out. Three seeds become "10000_10000_3".
        std::vector<std::string> roosts;
        for (const auto& [colour, count] : _level.eggs)
            roosts.push_back(joined({toInt(GameItemType::Roost), toInt(colour), count}));
        if (_level.dandelionSeeds)
            roosts.push_back(joined({kAny, kAny, *_level.dandelionSeeds}));
        list("roosts", roosts, [this](const std::string& record) { _out.text(record); });
    }

    void members(std::initializer_list<std::pair<const char*, int>> numbers)
    {
        for (const auto& [key, number] : numbers)
            _out.key(key).Int(number);
    }

    template <class Values, class Write>
    void array(const Values& values, Write writeValue)
    {
        _out.StartArray();
        for (const auto& value : values)
            writeValue(value);
        _out.EndArray();
    }

    /// An empty list is left out.
    template <class Values, class Write>
    void list(const char* key, const Values& values, Write writeValue)
    {
        if (values.empty())
            return;
        _out.key(key);
        array(values, writeValue);
    }

    template <class Write>
    void map(const char* key, int firstRow, int endRow, Write writeCell)
    {
        _out.key(key).StartArray();
        for (int row = firstRow; row < endRow; ++row) {
            _out.StartArray();
            for (int column = 0; column < kBoardCols; ++column) {
                // Board cells that the source does not cover, and holes in it, are not found and
                // are written as empty cells. With the origin at row 1, board row 0 asks for
                // source row -1.
                const auto cell = _level.cells.find(IntCoord{row, column} - _origin);
                writeCell(cell == _level.cells.end() ? Level::Cell{} : cell->second);
            }
            _out.EndArray();
        }
        _out.EndArray();
    }

    // Only a reference, so the level must outlive the writer.
    const Level& _level;
    IntCoord _origin; ///< where the source's grids begin, centred on the board
    JsonText _out;
};

} // namespace

std::string writeLevelFile(const std::vector<Level>& levels)
{
    std::string text;
    for (const Level& level : levels)
        text.append(text.empty() ? "" : ",\n").append(LevelWriter(level).write());
    return "[\n" + text + "\n]\n";
}

} // namespace assetc
