/*
 * Loads tile maps from XML text and checks the tiles, tile sets, layers and objects that result.
 * The fixture writes an external tile set first and then each map into a neighbouring folder, so
 * relative paths are resolved across real folders. Maps measure y downwards while the loaded data
 * measures it upwards, which is why many expected values are differences from the map's height of
 * 80. The last test collects maps that must be refused with a line in the log.
 */
#include "engine/tilemap/TmxData.h"

#include "tests/engine/tilemap/TmxFiles.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace test;

namespace {

struct TmxDataTest : testing::Test {
    TmxDataTest() { folder.write("sets/tiles.tsx", kTileset); }
    std::optional<TmxData> load(std::string_view xml) const
    {
        // Reuses one file name, so a later map overwrites the earlier one and the log checks can
        // look for that name.
        return TmxData::load(folder.write("maps/page.tmx", xml));
    }
    static std::vector<uint32_t> bitsOf(const TmxLayer& layer)
    {
        std::vector<uint32_t> bits;
        // Takes the raw bits, flip flags included, instead of the plain tile number.
        for (const TileId tile : layer.tiles)
            bits.push_back(tile.bits);
        return bits;
    }

    TempFolder folder;
};

TEST_F(TmxDataTest, EveryEncodingGivesTheSameTilesAndFlips)
{
    for (const auto& [attributes, data] : kEncodings) {
        SCOPED_TRACE(attributes);
        const std::optional<TmxData> map = load(mapWith(layerWith(attributes, data)));
        ASSERT_TRUE(map);
        EXPECT_EQ(map->size(), Size(80, 80));
        ASSERT_EQ(map->layers.size(), 1u);
        EXPECT_THAT(bitsOf(map->layers[0]), testing::ElementsAre(1, 2, 0, 0x80000001));
        // The highest bit of 0x80000001 marks the flip, and the number without it is 1.
        EXPECT_TRUE(map->layers[0].tiles[3].flippedAcross());
        EXPECT_EQ(map->layers[0].tiles[3].number(), 1u);
    }
}

TEST_F(TmxDataTest, TileSetsNameTheirPicturesBesideTheirFile)
{
    const std::optional<TmxData> map = load(mapWith(R"(
        <tileset firstgid="3" tilewidth="16" tileheight="16" margin="2" spacing="1">
          <image source="spaced.png" width="37" height="20"/>
          <tile id="1"><properties><property name="solid" value="yes"/></properties></tile>
          <tile id="5"><image source="../alone.png" width="8" height="9"/></tile>
        </tileset>)" + layerWith("encoding='csv'", "1,2,3,9")));
    ASSERT_TRUE(map);
    ASSERT_EQ(map->tilesets.size(), 2u);
    const TmxTileset& sheet = map->tilesets[0];
    EXPECT_EQ(sheet.sheet.image, folder.path("sets/tiles.png"));
    EXPECT_EQ(sheet.pictureOf(1)->area, Rect(40, 0, 40, 40));
    // The sheet holds just the tiles 0 and 1, and a tile without a picture gives nothing.
    EXPECT_FALSE(sheet.pictureOf(2));

    const TmxTileset& spaced = map->tilesets[1];
    // This set starts at 3, so tile 4 is its local tile 1. Tile 2 still falls to the set before
    // it, and 0 stands for no tile.
    EXPECT_EQ(map->tilesetOf({4}), &spaced);
    EXPECT_EQ(map->tilesetOf({2}), &sheet);
    EXPECT_EQ(map->tilesetOf({0}), nullptr);
    EXPECT_EQ(spaced.sheet.image, folder.path("maps/spaced.png"));
    // Margin 2, one tile of 16 and a spacing of 1 put the second tile at x = 19. It ends at 35,
    // which leaves the margin of 2 in a width of 37.
    EXPECT_EQ(spaced.pictureOf(1)->area, Rect(19, 2, 16, 16));
    EXPECT_FALSE(spaced.pictureOf(2)) << "a second row does not fit";
    // A tile with a picture of its own resolves it against the map's folder, here one level up.
    EXPECT_EQ(spaced.pictureOf(5)->image, folder.path("alone.png"));
    EXPECT_EQ(spaced.pictureOf(5)->imageSize, Size(8, 9));
    EXPECT_EQ(lookUp(spaced.tileProperties.at(1), "solid").asString(), "yes");
}

TEST_F(TmxDataTest, GroupsPassOnTheirOffsetAndOpacityAndObjectsCountFromTheBottomLeft)
{
    const std::optional<TmxData> map = load(mapWith(R"(<properties><property name="page" value="3"/></properties>
        <group offsetx="100" offsety="5" opacity="0.5" visible="0"><objectgroup name="things" opacity="0.5">
        <object name="box" type="crate" x="5" y="10" width="20" height="30" rotation="90">
          <properties><property name="animation">idle</property></properties></object>
        <object gid="2" x="0" y="70" width="10" height="10"/></objectgroup></group>
        <imagelayer name="sky"><image source="sky.png"/></imagelayer>)"));
    ASSERT_TRUE(map);
    EXPECT_EQ(lookUp(map->properties, "page").asString(), "3");
    // The group is not a layer itself. It hands its settings down to the object layer inside it.
    ASSERT_EQ(map->layers.size(), 2u);
    const TmxLayer& things = *map->findLayer(TmxLayer::Kind::Objects, "things");
    // 0.5 of the group times 0.5 of the layer.
    EXPECT_FLOAT_EQ(things.opacity, 0.25f);
    EXPECT_FALSE(things.visible);
    // The y offset changes sign because it pointed downwards in the map.
    EXPECT_EQ(things.offset, Vec2(100, -5));
    EXPECT_FALSE(things.getObject("absent"));
    const ValueMap& box = *things.getObject("box");
    // x is 5 + 100. The lower edge is 10 + 30 = 40 below the top, so y is 80 - 40 = 40, less the
    // offset of 5.
    EXPECT_EQ(Vec2(box.at("x").asFloat(), box.at("y").asFloat()), Vec2(105, 35));
    EXPECT_EQ(box.at("type").asString(), "crate");
    EXPECT_EQ(box.at("rotation").asFloat(), 90);
    // The value may also stand as text inside the property element instead of in an attribute.
    EXPECT_EQ(box.at("animation").asString(), "idle");
    EXPECT_FALSE(box.contains("gid"));
    const ValueMap& tile = things.objects[1];
    // The given y of 70 is already the lower edge, so its height is not taken off: 80 - 70 - 5 =
    // 5.
    EXPECT_EQ(Vec2(tile.at("x").asFloat(), tile.at("y").asFloat()), Vec2(100, 5)) << "a tile gives its bottom edge";
    EXPECT_EQ(tile.at("gid").asInt(), 2);
    EXPECT_EQ(map->findLayer(TmxLayer::Kind::Image, "sky")->image.image, folder.path("maps/sky.png"));
}

TEST_F(TmxDataTest, ABadMapGivesNothingAndALineThatNamesIt)
{
    // Among the faults are three tiles where four are needed, a character outside the base64
    // alphabet, a tile set file that does not exist, an orientation other than orthogonal, and a
    // size of nearly ten thousand million tiles, more than 32 bits can count.
    for (const std::string& xml :
         {mapWith(layerWith("encoding='csv'", "1,2,3")),
          mapWith(layerWith("encoding='base64' compression='zlib'", "AQAAAAIA")),
          mapWith(layerWith("encoding='base64'", "AQAAAAIAAAAAAAAAAQAAg!==")),
          mapWith("<tileset source='absent.tsx'/>"),
          std::string("<map orientation='isometric' width='2' height='2' tilewidth='1' tileheight='1'/>"),
          std::string("<map orientation='orthogonal' width='99999' height='99999' tilewidth='1' tileheight='1'/>")}) {
        const LogCapture log;
        EXPECT_FALSE(load(xml)) << xml;
        // One line per refused map, even if the fault lies in another file such as the tile set,
        // and it names the map.
        EXPECT_EQ(log.count("page.tmx"), 1) << xml;
    }
    forEachTruncation(mapWith(layerWith("encoding='csv'", "1,2,99,1")), [&](std::string_view cut) {
        const LogCapture log;
        EXPECT_FALSE(load(cut));
    });
    const LogCapture log;
    EXPECT_FALSE(TmxData::load(folder.path("maps/absent.tmx")));
    // A map that cannot be read is reported by its name too.
    EXPECT_TRUE(log.contains("absent.tmx"));
}

} // namespace
