/*
 * Serialises the tables in two parts: first the name and column kinds of each table, then, in the
 * same order of tables, the rows. Rows do not repeat their kinds, so a reader needs the first part
 * to decode the second.
 */
#include "tools/assetc/gamedata/GameDataFile.h"

#include "tools/assetc/core/ByteWriter.h"

namespace assetc {
namespace {

using Kind = GameDataFile::Kind;
constexpr int kUnusedField = 0;

void writeCell(ByteWriter& out, Kind kind, const GameDataFile::Cell& cell)
{
    // The cell's own type picks the encoding; the kind matters only for whole numbers, which are
    // 16 bits in a Short column and 32 in others.
    if (const auto* text = std::get_if<std::string>(&cell))
        out.string(*text);
    else if (const auto* pair = std::get_if<GameDataFile::Pair>(&cell))
        out.int16(pair->front()).int16(pair->back());
    else if (kind == Kind::Short)
        out.int16(std::get<int>(cell));
    else
        out.int32(std::get<int>(cell));
}

void writeRow(ByteWriter& out, const std::vector<Kind>& columns, const GameDataFile::Row& row)
{
    out.count(row.links.size());
    for (const GameDataFile::Link& link : row.links)
        out.int16(link.table).int16(link.row).int16(link.value1).int16(link.value2);
    out.count(columns.size());
    // Goes by the table's columns; at() throws if the row has too few cells.
    for (size_t column = 0; column < columns.size(); ++column)
        writeCell(out, columns[column], row.cells.at(column));
}

} // namespace

std::string GameDataFile::bytes() const
{
    ByteWriter out;
    out.count(tables.size());
    for (const Table& table : tables) {
        out.string(table.name).count(table.columns.size());
        // Stored as the position in the enum, such as 3 for Animation, so reordering the enum
        // changes the file.
        for (const Kind kind : table.columns)
            out.int16(int(kind)).int16(kUnusedField);
    }
    out.int16(kUnusedField);
    for (const Table& table : tables) {
        out.count(table.rows.size());
        for (const Row& row : table.rows)
            writeRow(out, table.columns, row);
    }
    return out.bytes();
}

} // namespace assetc
