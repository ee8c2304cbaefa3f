/*
 * Loads small TMX maps from a temporary folder, renders them and checks single pixels and object
 * values. The fixture writes the tile set and its sheet first, because a map names them by a path
 * relative to its own file. World y counts up, so a layer's first row lies at y 40 to 80.
 */
#include "engine/tilemap/TmxMap.h"

#include "tests/engine/tilemap/TmxFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/stage/GLStage.h"

using namespace engine;
using namespace test;

namespace {

/// Tile 1 is red with a blue top-right quarter, and tile 2 green. The file is twice as sharp as the map declares.
struct TmxMapTest : GLStage {
    TmxMapTest()
    {
        folder.write("sets/tiles.tsx", kTileset);
        Image sheet(160, 80, kRed);
        sheet.paste(Image(40, 40, kBlue), 40, 0);
        sheet.paste(Image(80, 80, kGreen), 80, 0);
        sheet.savePng(folder.path("sets/tiles.png"));
    }
    TmxMap* load(std::string_view xml) { return TmxMap::create(folder.write("maps/page.tmx", xml)); }

    TempFolder folder;
};

TEST_F(TmxMapTest, EveryEncodingDrawsTheSameTilesAndFlips)
{
    for (const auto& [attributes, data] : kEncodings) {
        SCOPED_TRACE(attributes);
        // Otherwise the map of the previous encoding would stay on screen and could hide one that
        // draws nothing.
        scene().removeAllChildren();
        TmxMap* map = add(load(mapWith(layerWith(attributes, data))));
        ASSERT_TRUE(map);
        EXPECT_EQ(map->getContentSize(), Size(80, 80));
        render();
        EXPECT_THAT(pixel({10, 70}), looksLike(kRed));
        EXPECT_THAT(pixel({30, 70}), looksLike(kBlue));
        EXPECT_THAT(pixel({40.5f, 50}), looksLike(kGreen));
        EXPECT_THAT(pixel({20, 20}), looksLike(kBlack));
        // The flip swaps left and right: tile 1's blue quarter, at its top right in the first row,
        // lies here at x 40 to 60, y 20 to 40.
        EXPECT_THAT(pixel({50, 30}), looksLike(kBlue));
        EXPECT_THAT(pixel({70, 30}), looksLike(kRed));
    }
}

TEST_F(TmxMapTest, ObjectsCountFromTheBottomLeftAndTileObjectsAreDrawn)
{
    const TmxMap* map = add(load(mapWith(R"(<group offsetx="100" opacity="0.5"><objectgroup name="things">
        <object name="box" x="5" y="10" width="20" height="30"><properties><property name="animation" value="idle"/></properties></object>
        <object gid="2" x="0" y="70" width="10" height="10"/></objectgroup></group>)")));
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->getObjectGroup("absent"));
    const ValueMap& box = *map->getObjectGroup("things")->getObject("box");
    // The group adds 100 to x. The map is 80 high, so the box's lower edge is at 80 - 10 - 30 =
    // 40.
    EXPECT_EQ(Vec2(box.at("x").asFloat(), box.at("y").asFloat()), Vec2(105, 40));
    EXPECT_EQ(box.at("animation").asString(), "idle");
    render();
    // A tile object's y names its bottom edge, not its top: 80 - 70 = 10.
    EXPECT_EQ(inkBounds(), Rect(100, 10, 10, 10));
    EXPECT_THAT(pixel({105, 15}), looksLike({0, 127, 0, 255}));
}

} // namespace
