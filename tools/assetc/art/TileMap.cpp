/*
 * Turns a map into a TMX file and draws its ground into a JPEG. The constructor checks the sizes
 * and makes the empty object groups; `write()` then reads the children, writing the ground at
 * once, collecting the tiles and filling the groups. Only after the last child are the tileset and
 * the scenery built, because a tile's number is its picture's place in the sorted set of shown
 * pictures, which any further child could shift. Placed objects and scenery share one counter for
 * their ids.
 */
#include "tools/assetc/art/TileMap.h"

#include "Classes/world_map/PageFiles.h"

#include "tools/assetc/art/Picture.h"
#include "tools/assetc/core/Files.h"
#include "tools/assetc/core/Step.h"
#include "tools/assetc/markup/Curve.h"
#include "tools/assetc/markup/Scope.h"

#include <algorithm>
#include <cmath>

namespace assetc {
namespace {

// The side of a grid cell, in units. The map's size is written in cells, so a width of 640 becomes
// 20.
constexpr double kCell = 32;
/// The groups of the skeletons and of the particle groups that adorn a page.
constexpr std::string_view kAdornments = "adornment";
constexpr std::string_view kParticleAdornments = "adornment2";
/// The ground reaches this far above its map, so that no crack opens between two maps.
constexpr double kGroundOverlap = 2;
/// A page's sides, in units: the most that its ground, drawn at a pixel a unit, may have.
constexpr double kLongestSide = kMaxPageSide;
/// The tallest view of the map, 720 units wide on a screen twice as tall as it is wide. A page of the cycle that is
/// no taller would show the same object twice at once, and the cycle has only one of each.
constexpr double kTallestView = 1440;

// Makes an element whose attributes are all numbers, in the order given.
Element numbered(std::string tag, std::initializer_list<std::pair<const char*, double>> numbers)
{
    Element element{std::move(tag)};
    for (const auto& [key, value] : numbers)
        element.attributes.emplace_back(key, formatNumber(value));
    return element;
}

// Takes and returns the element by value, so that calls can be nested to add several attributes.
Element with(Element element, const char* key, std::string value)
{
    element.attributes.emplace_back(key, std::move(value));
    return element;
}

/// From -1 to 1, and always the same for one place.
double noiseAt(Point place)
{
    // Depends on nothing but the place, so a tile keeps its varied size from build to build, and
    // adding other tiles does not change it.
    return std::sin(place.x * 12.9898 + place.y * 78.233);
}

// Serves one map and one call of `write()`. It holds references to all that it was given, which
// must outlive it.
class TileMapWriter {
public:
    TileMapWriter(Step& step, const Element& map, const Element& defs, const Page& page, const MapNames& names,
                  PixelBudget& budget)
        : _step(step), _map(map), _defs(defs), _page(page), _names(names), _budget(budget), _file(map.text("file"))
    {
        map.allowOnly({"file", "width", "height", "groups"});
        _width = map.number("width");
        _height = map.number("height");
        // TMX counts the map in whole cells, so a remainder could not be written. A size of 0
        // passes here and is refused below.
        if (std::fmod(_width, kCell) != 0 || std::fmod(_height, kCell) != 0)
            map.fail("width and height must be multiples of " + formatNumber(kCell));
        // The ground reaches above the map, so the map's height leaves it room.
        for (const auto& [key, side, most] :
             {std::tuple{"width", _width, kLongestSide}, {"height", _height, kLongestSide - kGroundOverlap}}) {
            // The height stops at 4094, since the ground is drawn 2 units taller. Together with
            // the rule of whole cells, the tallest map is 4064 units and the widest 4096.
            if (!(side > 0 && side <= most))
                map.fail(std::string(key) + ": must be above 0 and at most " + formatNumber(most));
        }
        // As 1440 is itself 45 cells, the lowest height that passes for such a page is 1472.
        if (std::ranges::count(world_map::kRepeatedPageFiles, _file) > 0 && _height <= kTallestView)
            map.fail("height: a page of the cycle must be taller than the tallest view, " + formatNumber(kTallestView));
        // Groups are made up front, so they stand in the file in the order of the attribute, and
        // one that gets no objects is still written.
        for (const std::string& name : split(map.text("groups", "")))
            _groups.push_back(with({"objectgroup"}, "name", name));
    }

    std::set<std::string> write()
    {
        for (const Element& child : _map.children) {
            if (child.tag == "ground")
                addGround(child);
            else if (child.tag == "tiles")
                addTiles(child);
            else if (child.tag == "objects")
                addObjects(child);
            else
                child.fail("is none of <ground>, <tiles> and <objects>");
        }

        Element tmx = numbered(
            "map",
            {{"width", _width / kCell}, {"height", _height / kCell}, {"tilewidth", kCell}, {"tileheight", kCell}});
        tmx = with(with(std::move(tmx), "version", "1.10"), "orientation", "orthogonal");
        // Layers are drawn in the order of the file: the ground at the back, then the scenery,
        // then the object groups. The tileset comes first, because the scenery refers to its
        // tiles.
        tmx.children = {tileset()};
        tmx.children.insert(tmx.children.end(), _grounds.begin(), _grounds.end());
        tmx.children.push_back(scenery());
        tmx.children.insert(tmx.children.end(), _groups.begin(), _groups.end());
        _step.write(_file, tmx.toXml());
        return _shown;
    }

private:
    // `foot` is the place on the map where the origin of the picture's drawing comes to lie.
    struct Tile {
        std::string picture;
        Point foot;
        double scale;
    };

    void addGround(const Element& ground)
    {
        ground.allowOnly({});
        // The box starts above the map: for a height of 640 the image is 642 pixels tall, and its
        // layer is moved by -2 to match.
        const Area box{0, -kGroundOverlap, _width, _height + kGroundOverlap};
        // "maps/a.tmx" gives "maps/a.jpg".
        const std::string file = _file.substr(0, _file.rfind('.')) + ".jpg";
        // Checked before drawing, so that a second ground neither spends from the budget nor
        // writes over the first one's file.
        if (!_grounds.empty())
            ground.fail("a map has one ground");
        _step.write(file, Picture::draw(ground, _defs, box, 1, _budget).image.toJpeg());
        _grounds.push_back(with(numbered("imagelayer", {{"offsety", box.y}}), "name", "ground"));
        // The image lies in the map's own folder, so the bare file name is enough.
        _grounds.back().children = {
            with(numbered("image", {{"width", box.width}, {"height", box.height}}), "source", split(file, "/").back())};
    }

    void addTiles(const Element& tiles)
    {
        tiles.allowOnly({"picture", "at", "scale", "vary"});
        const std::string& picture = tiles.text("picture");
        if (!_page.pictures.contains(picture))
            tiles.fail("picture: this pack has no \"" + picture + "\"");
        _shown.insert(picture);
        // `vary` is the largest share by which the size departs from `scale`: scale 2 with vary
        // 0.1 gives sizes from 1.8 to 2.2.
        for (const Point foot : readPoints(tiles, "at"))
            _tiles.push_back({picture, foot, tiles.number("scale", 1) * (1 + tiles.number("vary", 0) * noiseAt(foot))});
    }

    /// The game plays the animation of the skeleton that an adornment names, and leaves out one that it cannot find.
    void checkAdornment(const Element& objects) const
    {
        const std::string& name = objects.text("name");
        const auto skeleton = _names.skeletons.find(name);
        if (skeleton == _names.skeletons.end())
            objects.fail("name: \"" + name + "\" is no skeleton of a pack in art/");
        skeleton->second.idOf(objects.text("animation"), objects);
    }

    void addObjects(const Element& objects)
    {
        objects.allowOnly({"group", "at", "lower", "name", "animation"});
        // Finds the group that the constructor made. `_groups` does not grow after that, so the
        // iterator holds while objects are added.
        const auto group = std::ranges::find(_groups, objects.text("group"), [](auto& g) { return g.text("name"); });
        if (group == _groups.end())
            objects.fail("group: is not among the map's groups");
        // Only the two groups of adornments have their names looked up; objects of other groups
        // may have any name or none.
        if (objects.text("group") == kAdornments)
            checkAdornment(objects);
        else if (objects.text("group") == kParticleAdornments)
            _names.particleGroups.idOf(objects.text("name"), objects);
        for (const Point place : readPoints(objects, "at")) {
            // `lower` shifts the object down from its place: y 100 with lower 20 is written as
            // 120. The size of 0 makes it a mere point.
            Element object = numbered("object", {{"id", ++_lastId},
                                                 {"x", place.x},
                                                 {"y", place.y + objects.number("lower", 0)},
                                                 {"width", 0},
                                                 {"height", 0}});
            // TMX has no attribute for this, so the animation travels as a custom property of the
            // object.
            if (const std::string* animation = objects.find("animation"))
                object.children = {{"properties", {}, {{"property", {{"name", "animation"}, {"value", *animation}}}}}};
            group->children.push_back(with(std::move(object), "name", objects.text("name", "")));
        }
    }

    Element tileset() const
    {
        // Makes the page's path relative to the map's folder, with one step up for each part: from
        // a folder "a/b" it gets "../../" in front.
        std::string pagePath = _page.path;
        for (size_t depth = split(folderOf(_file), "/").size(); depth > 0; --depth)
            pagePath.insert(0, "../");

        // Describes a collection of separate images, which is what 0 columns stand for in TMX.
        // Each tile is a rectangle cut from the page.
        Element set = with(numbered("tileset", {{"firstgid", 1},
                                                {"tilewidth", kCell},
                                                {"tileheight", kCell},
                                                {"tilecount", _shown.size()},
                                                {"columns", 0}}),
                           "name", "scenery");
        for (const std::string& name : _shown) {
            const auto& [x, y, width, height] = _page.pictures.at(name).onPage;
            // The id is the count of tiles before this one, so ids run from 0 in the order of
            // `_shown`. `scenery()` counts on that.
            set.children.push_back(numbered(
                "tile", {{"id", set.children.size()}, {"x", x}, {"y", y}, {"width", width}, {"height", height}}));
            set.children.back().children = {
                with(numbered("image", {{"width", _page.width}, {"height", _page.height}}), "source", pagePath)};
        }
        return set;
    }

    /// What stands lower is drawn in front.
    Element scenery()
    {
        // The order "index" makes a reader draw the objects as they are listed, so the sort below
        // decides what is in front. The TMX default would go by each object's y, which here is the
        // picture's bottom edge and not its foot.
        Element layer = with(with({"objectgroup"}, "name", "scenery"), "draworder", "index");
        std::ranges::stable_sort(_tiles, {}, [](const Tile& tile) { return tile.foot.y; });
        for (const Tile& tile : _tiles) {
            const Picture& picture = _page.pictures.at(tile.picture);
            // Map units for each pixel of the page: at scale 1 and 2 pixels a unit, this is 0.5.
            const double unit = tile.scale / _page.pixelsPerUnit;
            // TMX places a tile object by its bottom left corner. With a foot at (100, 200), a
            // picture of 40 by 60 pixels with its origin at (20, 50) and a unit of 0.5, x is 100 -
            // 10 = 90, y is 200 + 5 = 205, and the size is 20 by 30. The gid is the tile's id plus
            // the tileset's first gid, 1.
            layer.children.push_back(
                numbered("object", {{"id", ++_lastId},
                                    {"gid", 1 + std::distance(_shown.begin(), _shown.find(tile.picture))},
                                    {"x", tile.foot.x - picture.originX * unit},
                                    {"y", tile.foot.y + (picture.onPage.height - picture.originY) * unit},
                                    {"width", picture.onPage.width * unit},
                                    {"height", picture.onPage.height * unit}}));
        }
        return layer;
    }

    Step& _step;
    const Element& _map;
    const Element& _defs;
    const Page& _page;
    const MapNames& _names;
    PixelBudget& _budget;
    std::string _file;
    double _width = 0, _height = 0;
    // Raised before each use, so ids start at 1 and none occurs twice in the map.
    int _lastId = 0;
    std::vector<Element> _grounds;
    std::vector<Element> _groups;
    std::vector<Tile> _tiles;
    // Sorted and without duplicates: a picture used by several <tiles> is one tile, and its
    // position is its id.
    std::set<std::string> _shown;
};

} // namespace

std::set<std::string> compileTileMap(Step& step, const Element& map, const Element& defs, const Page& page,
                                     const MapNames& names, PixelBudget& budget)
{
    return TileMapWriter(step, map, defs, page, names, budget).write();
}

} // namespace assetc
