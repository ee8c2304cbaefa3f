/*
 * Compiles tables of JSON rows into one binary file, driven by a fixed list of layouts. The
 * constructor makes an empty table for each layout, rows are added table by table with their names
 * checked on the way, and the checks that need finished tables run last, before the bytes are
 * written. A row may spell out rows of another table; these are appended there and linked by
 * position. Positions are the references of the output, so the order in which rows are added is
 * part of the result.
 */
#include "board/level/LevelMapManager.h"
#include "tools/assetc/art/Pack.h"
#include "tools/assetc/core/FirstUses.h"
#include "tools/assetc/core/Step.h"
#include "tools/assetc/gamedata/GameDataFile.h"
#include "tools/assetc/gamedata/Names.h"

#include <algorithm>
#include <cmath>

namespace assetc {
namespace {

/// How a cell is written in the source.
enum Form { Text, List, Whole, Hundredths, Animation };

struct Column {
    // Only finds the value in the source: the file stores the kinds of columns, not their keys.
    std::string_view key;
    Form form;
};

// The position in kLayouts is the table's number in the file, so moving or removing a layout
// renumbers others. Those with neither columns nor links just hold their place.
struct Layout {
    std::string_view name;
    std::vector<Column> columns;
    /// The table that the rows link to. Its name is also the key under which a row spells out its linked rows.
    std::string_view linkedTable;
};

// clang-format off
/// In file order.
const Layout kLayouts[] = {
    {"unused0"},
    {"unused1"},
    {"effects", {{"name", Text}, {"animation", Animation}, {"text2", Text}, {"text3", Text}}},
    {"maps", {{"value0", Whole}, {"text1", Text}, {"levelCount", Whole}, {"text3", Text}}},
    {"props", {{"name", Text}, {"value1", Whole}, {"anim2", Animation}, {"animation", Animation}, {"text4", Text},
               {"anim5", Animation}, {"modes", List}, {"value7", Whole}, {"anim8", Animation}, {"id", Whole},
               {"value10", Whole}, {"particles", Text}, {"anim12", Animation}, {"value13", Whole}}},
    {"falling", {{"initialSpeed", Hundredths}, {"acceleration", Hundredths}, {"maxSpeed", Hundredths},
                 {"portalSpeed", Hundredths}, {"value4", Whole}}},
    {"unused6"},
    {"prevProps", {{"name", Text}, {"value1", Whole}, {"anim2", Animation}, {"animation", Animation}, {"text4", Text},
                   {"anim5", Animation}, {"modes", List}, {"value7", Whole}, {"anim8", Animation}, {"id", Whole},
                   {"value10", Whole}, {"anim12", Animation}}},
    {"items", {{"id", Whole}, {"animation", Animation}, {"text2", Text}, {"text3", Text}, {"text4", Text},
               {"text5", Text}}},
    {"goods", {{"item", Whole}, {"count", Whole}}},
    {"signDays", {{"goods", List}}},
    {"lines", {{"animation", Animation}, {"text1", Text}, {"text2", Text}, {"text3", Text}, {"value4", Whole}}},
    {"dialogs", {}, "lines"},
    {"shop", {{"price", Text}, {"animation", Animation}, {"value2", Whole}, {"value3", Whole}, {"id", Whole}}, "goods"},
    {"teach", {{"level", Whole}, {"animation", Animation}, {"text", Text}}},
    {"rewards", {{"id", Whole}}, "goods"},
    {"mapGifts", {{"openLevel", Whole}, {"standLevel", Whole}, {"value2", Whole}}, "goods"},
};
// clang-format on

/// The game gives a day of its week of signing in each row.
constexpr std::size_t kSignDays = 7;

// Gives the position in kLayouts, such as 9 for "goods". An unknown name, the empty one included,
// gives the number of layouts, which is no valid index.
int tableNumber(std::string_view name)
{
    return int(std::ranges::find(kLayouts, name, &Layout::name) - std::begin(kLayouts));
}

// Several forms share a kind: a list is stored as joined text, and hundredths as a scaled whole
// number.
GameDataFile::Kind kindOf(Form form)
{
    using Kind = GameDataFile::Kind;
    return form == Text || form == List ? Kind::String : form == Animation ? Kind::Animation : Kind::Int;
}

std::string joined(const Json& list)
{
    // [3, 5] becomes "3;5".
    std::string text;
    for (const Json& item : list.items())
        text += (text.empty() ? "" : ";") + (item.isString() ? item.string() : std::to_string(item.integer()));
    return text;
}

class GameDataCompiler {
public:
    explicit GameDataCompiler(Step& step)
        : _animations(animationIds(step)), _actionsByFile(animationIdsByFile(step)),
          _particleGroups(particleGroupIds(step)), _levelCount(int(step.list("levels/*.json").size()))
    {
        // Each layout gets its table, even if no source has rows for it, so that an index into
        // kLayouts is also one into _file.tables.
        for (const Layout& layout : kLayouts) {
            GameDataFile::Table& table = _file.tables.emplace_back(GameDataFile::Table{std::string(layout.name)});
            for (const Column& column : layout.columns)
                table.columns.push_back(kindOf(column.form));
        }
    }

    /// Returns the row's position.
    int addRow(int table, const Json& source)
    {
        const Layout& layout = kLayouts[table];
        GameDataFile::Row row;
        for (const Column& column : layout.columns)
            row.cells.push_back(readCell(column.form, source.find(column.key)));
        checkNames(layout.name, source);
        // Linked rows go through this same method first, so they are checked like others and their
        // positions are known. With 10 goods so far, a shop row that spells out two gets links to
        // table 9, rows 10 and 11.
        if (const int linked = tableNumber(layout.linkedTable); !layout.linkedTable.empty())
            for (const Json& linkedRow : source.items(layout.linkedTable))
                row.links.push_back({linked, addRow(linked, linkedRow)});
        _file.tables[table].rows.push_back(std::move(row));
        return int(_file.tables[table].rows.size()) - 1;
    }

    /// The checks that need every row.
    void finish(const std::vector<Json>& signDays) const
    {
        if (!signDays.empty() && signDays.size() != kSignDays)
            signDays.back().fail("signDays has " + std::to_string(signDays.size()) + " rows; it has one for each of " +
                                 std::to_string(kSignDays) + " days, or none");
        // Counted only now, because goods spelled out by shop items, rewards and map gifts join
        // the table after the signDays rows are read, and a day may refer to those too. With 12
        // goods, positions 0 to 11 pass.
        const std::size_t goods = _file.tables[tableNumber("goods")].rows.size();
        for (const Json& day : signDays)
            for (const Json& position : day.items("goods"))
                if (position.integer() < 0 || std::size_t(position.integer()) >= goods)
                    position.fail("is no row of the goods table, which has " + std::to_string(goods));
    }

    std::string bytes() const { return _file.bytes(); }

private:
    /// The names that a row gives, and those of its cells that must be unique in their table.
    void checkNames(std::string_view table, const Json& source)
    {
        if (table == "teach") {
            checkLevel(source["level"]);
            _teachLevels.claim(std::to_string(source["level"].integer()), source["level"]);
        } else if (table == "mapGifts") {
            // Either level may be absent; its cell is then 0, a number that checkLevel would
            // refuse if it were written out.
            for (const char* key : {"openLevel", "standLevel"})
                if (const auto level = source.find(key))
                    checkLevel(*level);
        } else if (table == "effects") {
            if (const auto name = source.find("name"))
                _effectNames.claim(name->string(), *name);
        } else if (table == "shop" && source.has("id")) {
            // Items without an id share the cell value 0; only ids that are written out must
            // differ.
            _shopIds.claim(std::to_string(source["id"].integer()), source["id"]);
        } else if (table == "props" || table == "prevProps") {
            // The two tables claim their ids separately, so a prop may have the same id in both.
            checkProp(table == "props" ? _propIds : _prevPropIds, source);
        }
    }

    void checkProp(FirstUses& ids, const Json& source) const
    {
        if (const auto id = source.find("id"))
            ids.claim(std::to_string(id->integer()), *id);
        // The lookup serves only as a check, as the cell keeps the name and not the number. An
        // empty name is let through.
        if (const auto particles = source.find("particles"); particles && !particles->string().empty())
            _particleGroups.idOf(*particles);
        for (const Json& mode : source.items("modes"))
            if (std::ranges::count(allGameMode, mode.string()) == 0)
                mode.fail("\"" + mode.string() + "\" is not the name of a game mode, such as \"Classic\" or \"Order\"");
    }

    /// A guide for a level that nobody reaches.
    void checkLevel(const Json& level) const
    {
        // Only the number of level files is known here, not their names: 40 files allow 1 to 40.
        if (level.integer() < 1 || level.integer() > _levelCount)
            level.fail("is no level of levels/, whose numbers are 1 to " + std::to_string(_levelCount));
    }

    GameDataFile::Cell readCell(Form form, const std::optional<Json>& value) const
    {
        // An absent value becomes empty text, 0, or the pair -1, -1 for no animation. The cell's
        // type must agree with kindOf, because the writer encodes by that type.
        switch (form) {
        case Text:
            return value ? value->string() : "";
        case List:
            return value ? joined(*value) : "";
        case Whole:
            return value ? value->integer() : 0;
        case Hundredths:
            // Rounds, as 0.29 * 100 comes out a little below 29 in floating point and would be cut
            // to 28.
            return value ? int(std::lround(value->number() * 100)) : 0;
        case Animation:
            break;
        }
        return value ? readAnimation(*value) : GameDataFile::Pair{-1, -1};
    }

    /// "file" for its first action, or ["file", the action's name or number].
    GameDataFile::Pair readAnimation(const Json& value) const
    {
        if (value.isString())
            return {_animations.idOf(value), 0};
        const std::vector<Json> parts = value.items(2);
        return {_animations.idOf(parts[0]), readAction(parts[0].string(), parts[1])};
    }

    int readAction(const std::string& file, const Json& action) const
    {
        // A number is checked against the actions of the file: with 3 of them, 0 to 2 pass. For a
        // file in no pack that count is unknown, so the limit is what the cell's 16 bits can hold,
        // and a name cannot be resolved at all.
        const auto actions = _actionsByFile.find(file);
        if (!action.isString())
            return action.integer(0, actions == _actionsByFile.end() ? INT16_MAX : actions->second.count() - 1);
        if (actions == _actionsByFile.end())
            action.fail("must be a number, as \"" + file + "\" is in no pack of art/");
        return actions->second.idOf(action);
    }

    NameTable _animations;
    std::map<std::string, NameTable> _actionsByFile;
    NameTable _particleGroups;
    int _levelCount;
    GameDataFile _file;
    FirstUses _teachLevels{"the level of a guide"};
    FirstUses _effectNames{"the name of an effect"};
    FirstUses _shopIds{"the id of a shop item"};
    FirstUses _propIds{"the id of a prop"};
    FirstUses _prevPropIds{"the id of a prop"};
};

} // namespace

void compileGameData(Step& step)
{
    GameDataCompiler compiler(step);
    std::vector<Json> signDays;
    // Table by table, so that the rows which are listed outright come before those that links spell out.
    for (int table = 0; table < std::ssize(kLayouts); ++table) {
        // A table may be spread over several sources; its rows then follow the order of the
        // sources.
        for (const std::string& file : step.sources()) {
            for (const Json& row : step.json(file).items(kLayouts[table].name)) {
                compiler.addRow(table, row);
                // The source rows are kept for finish, which needs them to report an error at the
                // right place.
                if (kLayouts[table].name == "signDays")
                    signDays.push_back(row);
            }
        }
    }
    compiler.finish(signDays);
    step.write("gamedata.bin", compiler.bytes());
}

} // namespace assetc
