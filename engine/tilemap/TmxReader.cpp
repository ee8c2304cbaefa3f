/*
 * Reads a TMX map from XML into TmxData. load runs a Reader, which checks the map's shape and
 * size, then reads the tile sets and then the layers, going down into groups and listing just what
 * they contain. The first fault ends the reading, and load logs it and returns nothing. On the way
 * y is turned to point up, and image paths are resolved against the file that names them.
 */
#include "engine/core/Log.h"
#include "engine/io/Encoding.h"
#include "engine/tilemap/TmxData.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

using pugi::xml_node;

constexpr int kLongestSide = 4096;
// Counted over all tile layers together: a 2048 by 2048 map reaches it with one.
constexpr size_t kMostTiles = 1 << 22;
constexpr int kDeepestGroup = 32;

float number(xml_node node, const char* name, float fallback = 0)
{
    constexpr float kLimit = 1e7f;
    const float value = node.attribute(name).as_float(fallback);
    // Infinity and not-a-number fail this comparison too, and so give the fallback.
    return std::abs(value) < kLimit ? value : fallback;
}

Size sizeOf(xml_node node, const char* width, const char* height)
{
    return {number(node, width), number(node, height)};
}

ValueMap readProperties(xml_node owner)
{
    ValueMap properties;
    // A value may stand as text inside the element instead of in the attribute. A repeated name
    // keeps its last value.
    for (const xml_node property : owner.child("properties").children("property"))
        properties[property.attribute("name").value()] = property.attribute("value").as_string(property.child_value());
    return properties;
}

TmxPicture readImage(xml_node owner, const std::string& file)
{
    const xml_node image = owner.child("image");
    return image ? TmxPicture{pathBeside(file, image.attribute("source").value()), sizeOf(image, "width", "height")}
                 : TmxPicture{};
}

bool parseFile(pugi::xml_document& document, const std::string& path)
{
    const std::string xml = FileUtils::getInstance().getStringFromFile(path);
    // load_buffer copies the text, so `xml` may go when this returns.
    return document.load_buffer(xml.data(), xml.size());
}

std::vector<TileId> readCsv(const char* text)
{
    std::vector<TileId> tiles;
    // strtoul skips line breaks itself, so just the comma needs stepping over. Where no number
    // follows, `end` stays at `text` and the reading stops; a list cut short this way fails the
    // count in addTileLayer.
    for (char* end = nullptr;; text = end + (*end == ',')) {
        const auto bits = uint32_t(std::strtoul(text, &end, 10));
        if (end == text)
            return tiles;
        tiles.push_back({bits});
    }
}

std::vector<TileId> readBase64(xml_node data, size_t count)
{
    std::optional<Bytes> bytes = decodeBase64(data.child_value());
    if (bytes && *data.attribute("compression").value())
        bytes = decompress(*bytes, count * sizeof(uint32_t));
    std::vector<TileId> tiles(bytes ? bytes->size() / sizeof(uint32_t) : 0);
    // Tiles are 32-bit little-endian numbers: the bytes 1, 0, 0, 128 make 0x80000001, which is
    // tile 1 flipped across. Failed decoding leaves no tiles, which fails the count later.
    for (size_t i = 0; i < tiles.size() * sizeof(uint32_t); ++i)
        tiles[i / 4].bits |= uint32_t((*bytes)[i]) << (i % 4 * 8);
    return tiles;
}

std::vector<TileId> readTiles(xml_node data, size_t count)
{
    const std::string_view encoding = data.attribute("encoding").value();
    if (encoding == "csv")
        return readCsv(data.child_value());
    if (encoding == "base64")
        return readBase64(data, count);
    std::vector<TileId> tiles;
    for (const xml_node tile : data.children("tile"))
        tiles.push_back({tile.attribute("gid").as_uint()});
    return tiles;
}

class Reader {
public:
    explicit Reader(std::string path) : _path(std::move(path)) {}

    /// Answers what is wrong, or null.
    const char* read()
    {
        pugi::xml_document document;
        if (!parseFile(document, _path))
            return "not well-formed XML";
        const xml_node root = document.child("map");
        if (root.attribute("orientation").value() != std::string_view("orthogonal") ||
            root.attribute("infinite").as_bool())
            return "not an orthogonal map of fixed size";

        map.columns = root.attribute("width").as_int();
        map.rows = root.attribute("height").as_int();
        map.tileSize = sizeOf(root, "tilewidth", "tileheight");
        map.properties = readProperties(root);
        // Must come before the layers, which multiply these sides and, when shown, divide by the
        // columns.
        if (map.tileSize.isEmpty() || std::min(map.columns, map.rows) < 1 ||
            std::max(map.columns, map.rows) > kLongestSide)
            return "impossible size";

        for (const xml_node tileset : root.children("tileset")) {
            if (!readTileset(tileset))
                return "a tile set cannot be read";
        }
        return readLayers(root, {}, 0) ? nullptr : "a layer cannot be read";
    }

    // Complete only when read has answered null.
    TmxData map;

private:
    bool readTileset(xml_node node)
    {
        TmxTileset& tileset = map.tilesets.emplace_back();
        // firstgid belongs to the map, so it is taken before `node` moves on to an external file.
        tileset.firstNumber = node.attribute("firstgid").as_uint(1);

        std::string file = _path;
        // Declared out here because `node` may point into it until the end of the method.
        pugi::xml_document external;
        if (const pugi::xml_attribute source = node.attribute("source")) {
            file = pathBeside(_path, source.value());
            if (!parseFile(external, file) || !(node = external.child("tileset")))
                return false;
        }
        tileset.tileSize = sizeOf(node, "tilewidth", "tileheight");
        tileset.margin = number(node, "margin");
        tileset.spacing = std::max(number(node, "spacing"), 0.0f);
        tileset.offset = {number(node.child("tileoffset"), "x"), -number(node.child("tileoffset"), "y")};
        tileset.sheet = readImage(node, file);
        for (const xml_node tile : node.children("tile")) {
            const uint32_t index = tile.attribute("id").as_uint();
            if (tile.child("image")) {
                tileset.pictures[index] = readImage(tile, file);
                // Without these attributes the area is empty, which stands for the whole image.
                tileset.pictures[index].area = {{number(tile, "x"), number(tile, "y")},
                                                sizeOf(tile, "width", "height")};
            }
            if (tile.child("properties"))
                tileset.tileProperties[index] = readProperties(tile);
        }
        return true;
    }

    bool readLayers(xml_node parent, const TmxLayer& group, int depth)
    {
        for (const xml_node node : parent.children()) {
            const std::string_view kind = node.name();
            // A layer takes on its group's state: opacities multiply, offsets add up and a hidden
            // group hides it. An opacity of 0.5 within 0.5 gives 0.25.
            TmxLayer layer{.name = node.attribute("name").value(),
                           .visible = group.visible && node.attribute("visible").as_bool(true),
                           .opacity = group.opacity * std::clamp(number(node, "opacity", 1), 0.0f, 1.0f),
                           .offset = group.offset + Vec2(number(node, "offsetx"), -number(node, "offsety")),
                           .properties = readProperties(node)};
            // The limit keeps deep nesting from exhausting the stack. The group itself is not
            // added to the list, and its properties are not passed on.
            if (kind == "group" && (depth == kDeepestGroup || !readLayers(node, layer, depth + 1)))
                return false;
            if (kind == "layer" && !addTileLayer(node, layer))
                return false;
            if (kind == "objectgroup")
                addObjectGroup(node, layer);
            if (kind == "imagelayer") {
                layer.kind = TmxLayer::Kind::Image;
                layer.image = readImage(node, _path);
                map.layers.push_back(std::move(layer));
            }
        }
        return true;
    }

    bool addTileLayer(xml_node node, TmxLayer& layer)
    {
        const size_t count = size_t(map.columns) * size_t(map.rows);
        // The total is raised before the data is read, so a layer too many is refused without
        // allocating its tiles.
        if ((_tileCount += count) > kMostTiles)
            return false;
        layer.tiles = readTiles(node.child("data"), count);
        // The count must match exactly, as a tile's cell follows from its index.
        return map.layers.emplace_back(std::move(layer)).tiles.size() == count;
    }

    void addObjectGroup(xml_node node, TmxLayer& layer)
    {
        layer.kind = TmxLayer::Kind::Objects;
        for (const xml_node object : node.children("object"))
            layer.objects.push_back(readObject(object, layer.offset));
        map.layers.push_back(std::move(layer));
    }

    ValueMap readObject(xml_node node, Vec2 offset) const
    {
        ValueMap object = readProperties(node);
        const Size size = sizeOf(node, "width", "height");
        const pugi::xml_attribute tile = node.attribute("gid");
        // The file gives a shape's top edge, but a tile's bottom edge.
        const float bottom = number(node, "y") + (tile ? 0 : size.height);
        // emplace leaves a custom property of the same name in place, whereas the assignments
        // below replace it.
        object.emplace("name", node.attribute("name").value());
        object.emplace("type", node.attribute("type").as_string(node.attribute("class").value()));
        object["x"] = number(node, "x") + offset.x;
        // In a map 320 high, a shape at y 32 that is 16 high ends at 48 and gets 272; a tile at y
        // 32 gets 288. The layer's offset goes in here, so users of the object need not add it.
        object["y"] = map.size().height - bottom + offset.y;
        object["width"] = size.width;
        object["height"] = size.height;
        object["rotation"] = number(node, "rotation");
        object["visible"] = node.attribute("visible").as_bool(true);
        // A 64-bit value keeps a flip in the highest bit from turning the number negative.
        if (tile)
            object["gid"] = int64_t(tile.as_uint());
        return object;
    }

    std::string _path;
    size_t _tileCount = 0;
};

} // namespace

std::optional<TmxData> TmxData::load(const std::string& path)
{
    Reader reader(path);
    const char* fault = reader.read();
    if (!fault)
        return std::move(reader.map);
    // read has no separate answer for a missing file, so that case is told apart here.
    if (FileUtils::getInstance().isFileExist(path))
        log("Malformed tile map %s: %s", path.c_str(), fault);
    else
        reportMissingAsset("tile map", path);
    return {};
}

} // namespace engine
