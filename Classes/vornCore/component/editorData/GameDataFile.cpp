/*
 * Reads the game-data file: first the column kinds of all types, then one table per type in the
 * same order, so an index into types also fits tables. Cell values go into pools shared by all
 * tables, and rows keep only the indices.
 */
#include "vornCore/component/editorData/GameDataFile.h"

#include "vornCore/component/data/InputStream.h"

#include <utility>

namespace cc {
namespace {

using Kind = GameDataFile::BaseDataElementType;
constexpr int kUnusedFieldBytes = 2;

Kind readColumn(InputStream& in)
{
    const auto kind = Kind(in.ReadJInt16());
    in.Skip(kUnusedFieldBytes);
    return kind;
}

GameDataFile::GameDataType readSchema(InputStream& in)
{
    return {in.ReadStringUTF8(), in.readList(readColumn)};
}

GameDataFile::Link readLink(InputStream& in)
{
    return {in.ReadJInt16(), in.ReadJInt16(), in.ReadJInt16(), in.ReadJInt16()};
}

int readPooledValue(InputStream& in, Kind kind, GameDataFile& file)
{
    switch (GameDataFile::poolOf(kind)) {
    case GameDataFile::Pool::Strings:
        return file.strings.add(in.ReadStringUTF8());
    case GameDataFile::Pool::Ints:
        // An Int takes 4 bytes in the file, while the other kinds in this pool take 2.
        return file.ints.add(kind == Kind::Int ? in.ReadJInt32() : in.ReadJInt16());
    case GameDataFile::Pool::Pairs:
        return file.pairs.add({in.ReadJInt16(), in.ReadJInt16()});
    case GameDataFile::Pool::None:
        break;
    }
    // A kind without a pool consumes no bytes. The 0 only holds the column's place, so that later
    // columns keep their positions.
    return 0;
}

GameDataFile::Row readRow(InputStream& in, const std::vector<Kind>& columns, GameDataFile& file)
{
    GameDataFile::Row row{.links = in.readList(readLink)};
    if (in.ReadJInt16() != std::ssize(columns))
        in.fail();
    for (const Kind kind : columns) {
        const int index = readPooledValue(in, kind, file);
        // Row indices are 16 bits wide, so 65535 is the last that fits; 65536 fails the load.
        if (!std::in_range<uint16_t>(index))
            in.fail();
        row.poolIndices.push_back(uint16_t(index));
    }
    return row;
}

} // namespace

GameDataFile::Pool GameDataFile::poolOf(BaseDataElementType kind)
{
    switch (kind) {
    case Kind::String:
        return Pool::Strings;
    case Kind::Pair:
    case Kind::Animation:
        return Pool::Pairs;
    case Kind::Int:
    case Kind::Short:
    case Kind::Choice:
    case Kind::Reference:
        return Pool::Ints;
    }
    // Reached by numbers outside the enum, which readColumn casts unchecked.
    return Pool::None;
}

GameDataFile GameDataFile::read(InputStream& in)
{
    GameDataFile file;
    file.types = in.readList(readSchema);
    in.Skip(kUnusedFieldBytes);
    for (const GameDataType& type : file.types)
        file.tables.push_back(in.readList([&](InputStream&) { return readRow(in, type.elementKinds, file); }));
    file.strings.finishLoading();
    file.ints.finishLoading();
    file.pairs.finishLoading();
    return file;
}

} // namespace cc
