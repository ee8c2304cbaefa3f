/*
 * Reads a map file and its two companion files into plain lists, and then loads the pictures they
 * name. The readers take values strictly in file order, so the order of statements and of braced
 * initialisers is part of the format. The map file has to come first, since it replaces the whole
 * object; the build file sets the loaded flag, and textures come after both name lists. Lookups go
 * by index into these lists and allow for an index that has no entry.
 */
#include "vornCore/component/map/MapData.h"

#include "engine/render/TextureCache.h"
#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/data/InputStream.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace cc {
namespace {

// Indexed by the TileTransform code, so both must keep the same order. Each row holds degrees,
// mirrored, horizontal, vertical and diagonal. A quarter turn needs the diagonal flip: Turn90 is
// the diagonal and then the horizontal one, and mirroring that again leaves Mirror90 with the
// diagonal alone.
constexpr std::array<TileOrientation, 8> kOrientations{{
    {0, false, false, false, false},
    {270, false, false, true, true},
    {180, false, true, true, false},
    {90, false, true, false, true},
    {0, true, true, false, false},
    {180, true, false, true, false},
    {90, true, false, false, true},
    {270, true, true, true, true},
}};

/// The file has grids row by row.
template <class T>
TileGrid<T> readGrid(InputStream& in, const MapData& map, T (InputStream::*readCell)())
{
    // A count of zero gives a grid without columns, so a column must be looked up rather than
    // assumed to exist.
    if (in.checkCount(int64_t(map.widthInTiles) * map.heightInTiles, sizeof(T)) == 0)
        return {};
    TileGrid<T> grid(map.widthInTiles, std::vector<T>(map.heightInTiles));
    // The outer loop follows the file's rows, while the grid is stored by column; swapping the
    // loops would transpose the map.
    for (int row = 0; row < map.heightInTiles; ++row) {
        for (std::vector<T>& column : grid)
            column[row] = (in.*readCell)();
    }
    return grid;
}

template <class Key>
std::map<int, int> readProperties(InputStream& in, Key (InputStream::*readKey)())
{
    constexpr int kUnusedKey = -1;
    std::map<int, int> properties;
    for (size_t left = in.readCount(); left > 0; --left) {
        // The key is read in a statement of its own, because an assignment evaluates its right
        // side first and would read the value before the key. The last of several equal keys wins.
        const int key = (in.*readKey)();
        properties[key] = in.ReadJInt16();
    }
    properties.erase(kUnusedKey);
    return properties;
}

MulitLayerData::PlacedBuild readPlacedBuild(InputStream& in)
{
    // The file has the row before the column, the reverse of the struct.
    const int row = in.ReadJInt16(), column = in.ReadJInt16();
    return {column, row, in.ReadJInt16()};
}

MulitLayerData::BuildExData readBuildExtra(InputStream& in)
{
    // Designated initialisers are evaluated from left to right, so this order is the order in the
    // file.
    return {.key = in.ReadJInt32(),
            .rotation = in.ReadJInt16(),
            .scaleXPercent = in.ReadJInt16(),
            .scaleYPercent = in.ReadJInt16(),
            .color = {in.ReadJInt16(), in.ReadJInt16(), in.ReadJInt16(), in.ReadJInt16()},
            .offsetX = in.ReadJInt16(),
            .offsetY = in.ReadJInt16()};
}

void readLayer(InputStream& in, int index, MapData& map)
{
    constexpr int kNumbersPerObject = 3;
    MulitLayerData layer;
    layer.index = index;
    layer.kind = MulitLayerData::Kind(in.ReadInt8());
    if (layer.kind == MulitLayerData::Kind::Ground) {
        layer.tiles = readGrid(in, map, &InputStream::ReadJInt16);
        layer.properties = readProperties(in, &InputStream::ReadJUInt16);
    } else if (layer.kind == MulitLayerData::Kind::Object) {
        // The stored length counts single numbers, three to a build: 12 stands for 4 builds.
        layer.objects = in.readList(in.ReadJInt32() / kNumbersPerObject, readPlacedBuild);
        for (const auto& extra : in.readList(in.ReadJInt32(), readBuildExtra))
            layer.buildExtras[extra.key] = extra;
        layer.properties = readProperties(in, &InputStream::ReadJInt16);
    } else {
        // An unknown kind adds no layer, but its index stays used up, so an index may differ from
        // the position in map.layers.
        return;
    }
    map.layers.push_back(std::move(layer));
}

MapData readMap(InputStream& in)
{
    MapData map;
    map.itemFileName = in.ReadStringUTF8();
    map.buildFileName = in.ReadStringUTF8();
    map.widthInTiles = in.ReadJInt16();
    map.heightInTiles = in.ReadJInt16();
    map.tileWidth = in.ReadInt8();
    map.tileHeight = in.ReadInt8();
    // Grid and tile sizes must be at least 1. After a failure the layer loop below does not start.
    if (std::min({map.widthInTiles, map.heightInTiles, map.tileWidth, map.tileHeight}) < 1)
        in.fail();
    map.pixelWidth = map.widthInTiles * map.tileWidth;
    map.pixelHeight = map.heightInTiles * map.tileHeight;

    map.layerCount = int(in.readCount());
    for (int index = 0; index < map.layerCount && !in.failed(); ++index)
        readLayer(in, index, map);
    map.physicsGrid = readGrid(in, map, &InputStream::ReadInt8);
    in.Skip(sizeof(int16_t));
    return map;
}

std::vector<std::string> readImageNames(InputStream& in)
{
    return in.readList(in.ReadInt8(), &InputStream::ReadStringUTF8);
}

MapData::ModuleData readModule(InputStream& in)
{
    const auto next = [&] { return float(in.ReadJInt16()); };
    // Braces guarantee evaluation from left to right; the arguments of an ordinary call could be
    // read in any order.
    return {in.ReadInt8(), {next(), next(), next(), next()}};
}

auto readItemFile(InputStream& in)
{
    const auto readItem = [](InputStream& in) {
        return MapData::MIData{in.ReadJInt16(), TileTransform(in.ReadInt8())};
    };
    // The first two lists are read into variables because the arguments of the tuple have no fixed
    // order of evaluation. Only the last read may stand inside the call.
    auto images = readImageNames(in);
    auto modules = in.readList(readModule);
    return std::tuple(std::move(images), std::move(modules), in.readList(readItem));
}

MapData::BIData readBuild(InputStream& in)
{
    const auto readPiece = [](InputStream& in) {
        return MapData::BIData::Piece{in.ReadUInt8(), in.ReadJInt16(), in.ReadJInt16(), TileTransform(in.ReadInt8())};
    };
    return {in.readList(in.ReadInt8(), readPiece)};
}

auto readBuildFile(InputStream& in)
{
    // This count comes at the head of the file, but the builds themselves come last, so it is kept
    // until then.
    const size_t buildCount = in.checkCount(in.ReadInt8());
    for (size_t build = 0; build < buildCount; ++build)
        in.take(in.checkCount(in.ReadInt8())); // the editor's own bytes
    auto images = readImageNames(in);
    auto modules = in.readList(readModule);
    in.Skip(sizeof(int8_t) + sizeof(int16_t));
    return std::tuple(std::move(images), std::move(modules), in.readList(int64_t(buildCount), readBuild));
}

} // namespace

const TileOrientation& TileOrientation::of(TileTransform transform)
{
    return orEmpty(elementAt(kOrientations, int(transform)));
}

bool MulitLayerData::isEmptyGroundLayer() const
{
    // Number 0 is a real tile. A grid without columns counts as empty too.
    const auto hasTile = [](const std::vector<int16_t>& column) {
        return std::ranges::any_of(column, [](int tile) { return tile >= 0; });
    };
    return std::ranges::none_of(tiles, hasTile);
}

bool MapData::initWithFile(const std::string& path)
{
    // Assigning a whole new MapData also drops the companion lists and textures and resets the
    // loaded flag, so both companion files must be read again afterwards.
    return loadFile(path, *this, readMap);
}

bool MapData::initMapItemDataWithFile(const std::string& path)
{
    // A tuple of references lets one assignment fill all three members. Their order must match the
    // tuple that readItemFile returns.
    auto lists = std::tie(itemImages, modules, mapItems);
    return loadFile(path, lists, readItemFile);
}

bool MapData::initBuildItemDataWithFile(const std::string& path)
{
    auto lists = std::tie(buildImages, buildModules, builds);
    if (!loadFile(path, lists, readBuildFile))
        return false;
    // Tells nothing about the tile kinds, so the item file has to be read before this one.
    loaded = true;
    return true;
}

void MapData::initUsedTexture()
{
    for (const auto* images : {&itemImages, &buildImages}) {
        // Keyed by name, so a picture named in both lists has one entry.
        for (const std::string& name : *images)
            textures[name] = engine::TextureCache::getInstance().addImage("vfs/" + name + ".png");
    }
}

engine::Texture2D* MapData::getTexture(const std::vector<std::string>& images, int index) const
{
    const std::string* name = elementAt(images, index);
    return name ? orEmpty(valueAt(textures, *name)).get() : nullptr;
}

} // namespace cc
